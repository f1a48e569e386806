// ocrpagegen: writes a synthetic page and its ground truth.
//
//   ocrpagegen [--columns K] [--seed S] [--dpi D] [--font FAMILY] [--points P] [--gutter INCHES]
//              [--justified] [--paragraphs] [--aligned-gaps] [--rulings] [--picture] PAGE.png TRUTH.json
#include <QFile>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "page_generator.h"

// Exit status is 0 on success, 2 for bad arguments and 1 when either output cannot be written.
int main(int argc, char **argv)
{
    // The platform is chosen while QGuiApplication is constructed, so the variable must be set
    // before it. A non-empty value from the caller wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt removes the arguments it recognises, such as -platform, from argc and argv, so the loop
    // below must run after this.
    QGuiApplication app(argc, argv);
    pagegen::PageRecipe recipe;
    std::string outputs[2];
    int output_count = 0;
    // A flag that lacks its value falls through to the last branch, as does an unknown flag or a
    // third path. That branch sets output_count to 3, and no later argument can bring it back to
    // 2.
    for (int i = 1; i < argc; i++) {
        const bool has_value = i + 1 < argc;
        if (std::strcmp(argv[i], "--columns") == 0 && has_value)
            recipe.columns = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--seed") == 0 && has_value)
            recipe.seed = unsigned(std::strtoul(argv[++i], nullptr, 10));
        else if (std::strcmp(argv[i], "--dpi") == 0 && has_value)
            recipe.dpi = std::clamp(std::atoi(argv[++i]), 50, 1200);
        else if (std::strcmp(argv[i], "--font") == 0 && has_value)
            recipe.font_family = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--points") == 0 && has_value)
            recipe.font_points = std::clamp(std::atof(argv[++i]), 4.0, 72.0);
        else if (std::strcmp(argv[i], "--gutter") == 0 && has_value)
            recipe.gutter_inches = std::clamp(std::atof(argv[++i]), 0.0, 2.0);
        else if (std::strcmp(argv[i], "--justified") == 0)
            recipe.justified = true;
        else if (std::strcmp(argv[i], "--paragraphs") == 0)
            recipe.paragraphs = true;
        else if (std::strcmp(argv[i], "--aligned-gaps") == 0)
            recipe.aligned_gaps = true;
        else if (std::strcmp(argv[i], "--rulings") == 0)
            recipe.rulings = true;
        else if (std::strcmp(argv[i], "--picture") == 0)
            recipe.picture = true;
        else if (argv[i][0] != '-' && output_count < 2)
            outputs[output_count++] = argv[i];
        else
            output_count = 3;
    }
    // A column count outside 1 to 3 is refused, while dpi, points and gutter were clamped: --dpi
    // 20 becomes 50. atoi gives 0 for text that is not a number, so --columns x ends here too.
    if (output_count != 2 || recipe.columns < 1 || recipe.columns > 3) {
        std::fputs("usage: ocrpagegen [--columns 1-3] [--seed S] [--dpi D] [--font FAMILY] [--points P] "
                   "[--gutter INCHES]\n                  [--justified] [--paragraphs] [--aligned-gaps] [--rulings] "
                   "[--picture] PAGE.png TRUTH.json\n",
                   stderr);
        return 2;
    }
    const pagegen::GeneratedPage page = pagegen::generate_page(recipe);
    QFile truth(QString::fromStdString(outputs[1]));
    // The tests run left to right, so the truth file is not opened when the image could not be
    // saved.
    if (!page.image.save(QString::fromStdString(outputs[0])) || !truth.open(QIODevice::WriteOnly) ||
        truth.write(page.truth().toJson()) < 0) {
        std::fputs("ocrpagegen: cannot write the outputs\n", stderr);
        return 1;
    }
    return 0;
}
