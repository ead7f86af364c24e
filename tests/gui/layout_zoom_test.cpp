/*
 * Checks the layout zoom functions, which scale design-time pixel numbers by the ratio of a sample
 * text size to a base of 99 by 13 and never scale below one. SetLayoutZoomSample fixes the sample
 * for a test. Passing 0, 0, as TearDown and the other tests do, makes the next call measure the
 * application font again. Each ZoomCase pairs a sample with the expected zoom of a 596x424 design
 * and of one button's offset and extent.
 */
#include <upp/gui/LayoutZoom.h>

#include <QApplication>
#include <QFontMetrics>
#include <gtest/gtest.h>

using namespace Upp;

namespace {

struct ZoomCase {
    Size sample;
    Size design;   // 596 x 424
    Size button;   // offset 504, 16 and extent 60, 36, each converted by itself
    Point buttonAt;
};

class LayoutZoomTest : public ::testing::TestWithParam<ZoomCase> {
protected:
    // Resetting the sample keeps one case's zoom from leaking into later tests.
    void TearDown() override { SetLayoutZoomSample(0, 0); }
};

TEST_P(LayoutZoomTest, ScalesEachNumberByItselfAndNeverShrinks)
{
    const ZoomCase& c = GetParam();
    SetLayoutZoomSample(c.sample.cx, c.sample.cy);
    // Worked case, sample 132x16: 596*132/99 = 794.67, truncated to 794; 424*16/13 = 521.8,
    // truncated to 521. Samples of 80x10 and 99x13 leave every number unchanged, because a sample
    // below the base counts as the base.
    EXPECT_EQ(LayoutZoom(596, 424), c.design);
    EXPECT_EQ(LayoutZoom(Size(596, 424)), c.design);
    EXPECT_EQ(Point(HorzLayoutZoom(504), VertLayoutZoom(16)), c.buttonAt);
    EXPECT_EQ(Size(HorzLayoutZoom(60), VertLayoutZoom(36)), c.button);
}

INSTANTIATE_TEST_SUITE_P(
    Samples, LayoutZoomTest,
    ::testing::Values(ZoomCase{Size(99, 13), Size(596, 424), Size(60, 36), Point(504, 16)},
                      ZoomCase{Size(80, 10), Size(596, 424), Size(60, 36), Point(504, 16)},
                      ZoomCase{Size(132, 16), Size(794, 521), Size(80, 44), Point(672, 19)},
                      ZoomCase{Size(132, 13), Size(794, 424), Size(80, 36), Point(672, 16)},
                      ZoomCase{Size(98, 20), Size(596, 652), Size(60, 55), Point(504, 24)}));

TEST(LayoutZoom, FarSideCanFallOnePixelShortOfTheConvertedSum)
{
    SetLayoutZoomSample(132, 16);
    // With cy 16: 16*16/13 = 19.7 gives 19 and 36*16/13 = 44.3 gives 44, so the sum is 63.
    // Converting 52 at once gives 64, so a far side built from converted parts may end one pixel
    // short.
    EXPECT_EQ(VertLayoutZoom(16) + VertLayoutZoom(36), 63);
    EXPECT_EQ(VertLayoutZoom(16 + 36), 64);
    SetLayoutZoomSample(0, 0);
}

TEST(LayoutZoom, MeasuresTheSampleTextInTheApplicationFont)
{
    SetLayoutZoomSample(0, 0);
    QFontMetrics metrics(QApplication::font());
    Size sample(metrics.horizontalAdvance("OK Cancel Exit Retry"), metrics.height());
    EXPECT_EQ(GetLayoutZoomSample(), sample);
    // The max() against the base is what keeps a small font from ever shrinking a layout.
    EXPECT_EQ(HorzLayoutZoom(596), 596 * std::max(sample.cx, 99) / 99);
    EXPECT_EQ(VertLayoutZoom(424), 424 * std::max(sample.cy, 13) / 13);
}

} // namespace
