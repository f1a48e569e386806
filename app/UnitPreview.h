#pragma once
#include "TranslatedDialog.h"

#include <QImage>

class Tfrm_Preview : public TranslatedDialog {
    Q_OBJECT
public:
    explicit Tfrm_Preview(QWidget* parent = nullptr);

    // The page to show, set by the page list before it shows the window
    // modally; the window may move to another page and rewrite the working copy.
    QImage Bitmap;
    QString WorkingPath;
    QString FinalPath;
    int Position = 0;
    int FileFormat = 0;
    int BitsPerPixel = 0;

protected:
    void RetranslateUi() override;
};
