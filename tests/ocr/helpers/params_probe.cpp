// Child process for the parameter tests: builds two components with the segmenter's four
// parameters under whatever environment the test gives, reports the diagnostic switches,
// and prints the values read (or the error thrown) on stdout.
#include <cstdio>

#include "imgbase/arrays/error.h"
#include "layout/component.h"
#include "layout/global_params.h"

namespace {

class Segmenter : public layout::IComponent {
public:
    const char *component_name() override { return "segrast"; }
    layout::ParamRef max_results{this, "max_results", 1000, "maximum number of results"};
    layout::ParamRef gap_factor{this, "gap_factor", 10, "size of gap in xheights"};
    layout::ParamRef use_four_line_model{this, "use_four_line_model", 0, "use four line text model"};
    layout::ParamRef all_pixels{this, "all_pixels", 0, "label all pixels in the segmentation"};
};

} // namespace

int main()
{
    try {
        for (int page = 0; page < 2; page++) {
            log_global_param(layout::debug_segm, "%s", layout::debug_segm.value);
            Segmenter segmenter;
            std::printf("%d %d %d %d\n", pget(segmenter.max_results), pget(segmenter.gap_factor),
                        pget(segmenter.use_four_line_model), pget(segmenter.all_pixels));
            log_global_param(layout::debug_layout, "%d", layout::debug_layout.value);
        }
    } catch (const arrays::Error &e) {
        std::printf("error: %s\n", e.what());
    }
    return 0;
}
