// ocrlayout: runs the layout engine on an image file and prints the component boxes and
// the page statistics; with --segment, runs the whole segmenter instead, writes its label
// image as a colour PNG and prints the text columns and lines it found.
//
//   ocrlayout [--boxes] IMAGE
//   ocrlayout --segment LABELS.png IMAGE
#include <cstdio>
#include <cstring>
#include <string>

#include "imgbase/arrays/autodel.h"
#include "imgbase/arrays/error.h"
#include "imgbase/arrays/narray-util.h"
#include "imgbase/components.h"
#include "layout/char_stats.h"
#include "layout/segment_page.h"
#include "page_image.h"
#include "segmentation_report.h"

namespace {

int usage()
{
    std::fputs("usage: ocrlayout [--boxes] IMAGE\n       ocrlayout --segment LABELS.png IMAGE\n", stderr);
    return 2;
}

// Dark pixels are ink; a full segmenter binarises by its own rule.
arrays::intarray ink_of(const arrays::bytearray &page)
{
    arrays::intarray ink;
    arrays::resize_like(ink, page);
    for (int64_t i = 0; i < page.length(); i++)
        ink.data[i] = page.data[i] < 128;
    return ink;
}

void print_boxes(const char *kind, const arrays::rectarray &boxes)
{
    for (const arrays::rectangle &r : boxes)
        std::printf("%s %d %d %d %d\n", kind, r.x0, r.y0, r.x1, r.y1);
}

int segment(arrays::bytearray &page, const std::string &label_path)
{
    arrays::autodel<layout::ISegmentPage> segmenter(layout::create_rast_segmenter());
    arrays::intarray labels;
    segmenter->label_page(labels, page);
    write_label_png(label_path, labels);
    print_text_summary(stdout, labels);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    bool boxes = false;
    std::string path, label_path;
    for (int i = 1; i < argc; i++) {
        if (std::strcmp(argv[i], "--boxes") == 0)
            boxes = true;
        else if (std::strcmp(argv[i], "--segment") == 0 && i + 1 < argc && label_path.empty())
            label_path = argv[++i];
        else if (path.empty() && argv[i][0] != '-')
            path = argv[i];
        else
            return usage();
    }
    if (path.empty())
        return usage();
    try {
        arrays::bytearray page = read_grey_page(path);
        if (!label_path.empty())
            return segment(page, label_path);
        arrays::intarray labels = ink_of(page);
        const int next_label = imgbase::label_components(labels);
        arrays::rectarray component_boxes;
        imgbase::label_bounding_boxes(component_boxes, labels);
        std::printf("page %d %d\ncomponents %d\n", page.dim(0), page.dim(1), next_label - 1);
        if (component_boxes.length() == 0)
            return 0;
        layout::CharStats stats;
        stats.classify_components(component_boxes);
        stats.compute_spacing();
        std::printf("char_boxes %lld\ndots %lld\nlarge_boxes %lld\n", (long long)stats.char_boxes.length(),
                    (long long)stats.dots.length(), (long long)stats.large_boxes.length());
        std::printf("xheight %d\nchar_spacing %d\nword_spacing %d\nline_spacing %d\n", stats.xheight,
                    stats.char_spacing, stats.word_spacing, stats.line_spacing);
        if (boxes) {
            print_boxes("char", stats.char_boxes);
            print_boxes("dot", stats.dots);
            print_boxes("large", stats.large_boxes);
        }
    } catch (const arrays::Error &e) {
        std::fprintf(stderr, "ocrlayout: %s\n", e.what());
        return 1;
    }
    return 0;
}
