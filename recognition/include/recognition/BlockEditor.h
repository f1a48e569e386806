#pragma once
// The block editor's behaviour for one page, without a window: the page's
// blocks, the Add and Remove modes, and what a press, a move and a release of
// the left button do to the blocks. Points are image pixels.
#include "recognition/BlockGeometry.h"

#include <QSize>

#include <optional>
#include <vector>

namespace recognition {

enum class BlockEditMode { Select, Add, Remove };

class BlockEditor {
public:
    // An empty size means no page is shown: nothing is added, moved or removed.
    void SetPage(QSize page, std::vector<BlockRect> blocks);
    void ClearPage() { SetPage({}, {}); }
    bool HasPage() const { return !page_.isEmpty(); }
    QSize PageSize() const { return page_; }
    const std::vector<BlockRect>& Blocks() const { return blocks_; }

    void SetMode(BlockEditMode mode);
    BlockEditMode Mode() const { return mode_; }

    // The grip of the block under p whose frame is nearest p (the topmost
    // of equally near ones); edges and corners are grabbed within `reach` of
    // them. Block -1 when p is on no block.
    struct Grip {
        int block = -1;
        BlockGrip part = BlockGrip::None;
    };
    Grip GripAt(QPointF p, double reach) const;

    // Each returns true when the page's blocks changed.
    bool Press(QPointF p, double reach);
    void Move(QPointF p);
    bool Release(QPointF p);
    void Cancel();

    // The frame being drawn in Add mode, corners in order, not yet clamped.
    std::optional<BlockRect> DrawnFrame() const;
    bool IsBusy() const { return drawing_ || grip_.block >= 0; }

private:
    bool RemoveBlockAt(QPointF p);

    QSize page_;
    std::vector<BlockRect> blocks_;
    BlockEditMode mode_ = BlockEditMode::Select;

    bool drawing_ = false;
    QPoint anchor_;
    QPoint end_;

    Grip grip_;
    BlockRect gripStart_;
    QPoint pressed_;  // drags move blocks by whole image pixels
};

}  // namespace recognition
