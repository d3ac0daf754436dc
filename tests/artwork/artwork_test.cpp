/*
 * Checks the pictures, pointers and dialog templates that the library hands out by id, and the
 * bitmaps and icons of the program itself. The library is initialized once, and the tests then
 * only read from it. Pictures are judged by their pixels: the share that is painted, single points
 * that must be opaque or clear, or a comparison of two images. Two lists of ids feed the
 * data-driven tests, so a new image is covered once its id is added there. Unknown ids must give
 * an empty result or a standard pointer.
 */
#include "karvo/library.h"
#include "resources/program_images.h"

#include <QApplication>
#include <QImage>
#include <QSpinBox>
#include <QTest>
#include <QUiLoader>
#include <QWidget>
#include <memory>
#include <vector>

namespace {

// Every image the windows take from the library by id.
const std::vector<int> requiredImages{// GameBox quick buttons, Information Block buttons
                                      402, 406, 414, 418, 420, 412, 416, 410, 424, 426, 428, 481, 482,
                                      // hint pointers
                                      390, 391, 392, 393, 394, 395, 398,
                                      // Range Selector, Number Cycles and Bucket buttons of several windows
                                      213, 229, 329,
                                      // Number Cycle window: buttons, bar filling, marks of the three graphs
                                      452, 454, 456, 458, 460, 462, 464, 466, 468, 470, 472,
                                      // PlayBox
                                      338, 361, 251, 289, 342, 341, 377, 359, 360, 340, 385,
                                      // Bucket
                                      363, 364, 365, 344, 366, 376, 367, 368,
                                      // Ticket Builder, manual ticket entry, Winners Circle
                                      252, 249, 250, 800, 801, 802, 281, 283, 284};

// These ids are in the list above as well. They are named again because they must point with a tip
// near the top left corner, whereas a button image used as a pointer has its hot spot in the
// middle.
const std::vector<int> arrowPointers{390, 391, 392, 393, 394, 395, 398};

// Must not be the id of any image or template, as the tests for missing ones rely on it.
constexpr int missingId = 7777;

// Share of pixels that are not fully transparent.
double coverage(const QPixmap& picture)
{
    // qAlpha() reads 32-bit values with the alpha in the top byte, so the image is brought into
    // that form first.
    const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    qsizetype painted = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            painted += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    return double(painted) / double(image.width() * image.height());
}

// Creates the probe's promoted spin button itself, as the program's loader creates its own spin button.
class RecordingLoader : public QUiLoader
{
  public:
    // QUiLoader calls this for each widget of a form. Only the probe's class is caught here, and
    // all others go to the base class, without which the dialog itself would not be built.
    QWidget* createWidget(const QString& className, QWidget* parent, const QString& name) override
    {
        if (className == QLatin1String("ProbeSpin")) {
            auto* spin = new QSpinBox(parent);
            spin->setObjectName(name);
            // Marks the widget so that the test can tell it from one built elsewhere.
            spin->setProperty("createdByCaller", true);
            return spin;
        }
        return QUiLoader::createWidget(className, parent, name);
    }
};

} // namespace

class ArtworkTest : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase() { QVERIFY(karvo::library::initialize()); }

    // A second call has to succeed and leave the images available.
    void initializeTwiceKeepsTheImages()
    {
        QVERIFY(karvo::library::initialize());
        QVERIFY(karvo::library::hasImage(402));
    }

    void everyImageRendersAtButtonAndMenuSizes_data()
    {
        QTest::addColumn<int>("id");
        // The id becomes the name of the row, so a failure tells which image is at fault.
        for (int id : requiredImages)
            QTest::addRow("%d", id) << id;
    }
    void everyImageRendersAtButtonAndMenuSizes()
    {
        QFETCH(int, id);
        QVERIFY(karvo::library::hasImage(id));
        const QPixmap large = karvo::library::pixmap(id, QSize(50, 50));
        QVERIFY(!large.isNull());
        // Measured in device independent units, because on a scaled screen the pixmap may hold
        // more than 50 x 50 pixels.
        QCOMPARE(large.deviceIndependentSize(), QSizeF(50, 50));
        // 0.15 of 2500 pixels is 375. The limit is low because line drawings leave much of their
        // area clear.
        QVERIFY2(coverage(large) > 0.15, "the image is (nearly) empty at 50 x 50");

        const QIcon icon = karvo::library::icon(id);
        QVERIFY(!icon.isNull());
        const QPixmap small = icon.pixmap(QSize(24, 24));
        QCOMPARE(small.deviceIndependentSize(), QSizeF(24, 24));
        QVERIFY(coverage(small) > 0.15);
    }

    void disabledIconsLookDifferent()
    {
        const QIcon icon = karvo::library::icon(406);
        const QImage normal = icon.pixmap(QSize(50, 50), QIcon::Normal).toImage();
        const QImage disabled = icon.pixmap(QSize(50, 50), QIcon::Disabled).toImage();
        QCOMPARE(disabled.size(), normal.size());
        QVERIFY(disabled != normal);
        // Equal red, green and blue mean a colour without hue. The centre is taken as a sample of
        // the whole image.
        const QColor centre = disabled.pixelColor(25, 25);
        QCOMPARE(centre.red(), centre.green()); // grey
        QCOMPARE(centre.green(), centre.blue());
    }

    void hintPointersPointWithTheArrowTip_data()
    {
        QTest::addColumn<int>("id");
        for (int id : arrowPointers)
            QTest::addRow("%d", id) << id;
    }
    void hintPointersPointWithTheArrowTip()
    {
        QFETCH(int, id);
        const QCursor cursor = karvo::library::pointer(id);
        QCOMPARE(cursor.shape(), Qt::BitmapCursor);
        QCOMPARE(cursor.pixmap().deviceIndependentSize(), QSizeF(32, 32));
        // The hot spot has to lie within the first six pixels from the left and from the top,
        // where an arrow has its tip.
        QVERIFY(cursor.hotSpot().x() < 6 && cursor.hotSpot().y() < 6);
        // the tip itself is drawn: the hot spot is on the picture, not on a transparent corner
        const QImage image = cursor.pixmap().toImage();
        QVERIFY(qAlpha(image.pixel(cursor.hotSpot())) > 0);
    }

    void alternateHintPointersDiffer()
    {
        // The pointers come in pairs, and two equal pictures would make an alternation between
        // them invisible. 398 has no partner here.
        for (auto [first, second] : {std::pair{390, 391}, {392, 393}, {394, 395}}) {
            const QImage a = karvo::library::pointer(first).pixmap().toImage();
            const QImage b = karvo::library::pointer(second).pixmap().toImage();
            QVERIFY2(a != b, qPrintable(QStringLiteral("%1 and %2 look the same").arg(first).arg(second)));
        }
    }

    void buttonImagesAsPointersHaveTheirHotSpotInTheMiddle()
    {
        const QCursor cursor = karvo::library::pointer(213);
        QCOMPARE(cursor.shape(), Qt::BitmapCursor);
        // (16, 16) is the middle of a 32 x 32 picture. A button image has no tip to point with.
        QCOMPARE(cursor.hotSpot(), QPoint(16, 16));
    }

    void missingImagesGiveNothing()
    {
        QVERIFY(!karvo::library::hasImage(missingId));
        QVERIFY(karvo::library::icon(missingId).isNull());
        QVERIFY(karvo::library::pixmap(missingId, QSize(50, 50)).isNull());
        // A cursor has no empty state like that of an icon or pixmap, so the plain arrow takes its
        // place.
        QCOMPARE(karvo::library::pointer(missingId).shape(), Qt::ArrowCursor);
        // The image exists here, but an area of 0 x 0 leaves nothing to draw on, and that too must
        // give a null pixmap.
        QVERIFY(karvo::library::pixmap(402, QSize(0, 0)).isNull());
    }

    void missingTemplateGivesNull()
    {
        QUiLoader loader;
        QWidget parent;
        QCOMPARE(karvo::library::loadTemplate(missingId, loader, &parent), nullptr);
        // A failed load must not leave any widgets behind in the parent.
        QVERIFY(parent.children().isEmpty());
    }

    void templatesAreBuiltByTheCallersLoader()
    {
        RecordingLoader loader;
        // Loaded without a parent, so nothing else would delete the dialog, and the unique_ptr
        // owns it.
        const std::unique_ptr<QWidget> dialog(karvo::library::loadTemplate(9001, loader, nullptr));
        QVERIFY(dialog != nullptr);
        auto* spin = dialog->findChild<QSpinBox*>(QStringLiteral("countSpin"));
        QVERIFY(spin != nullptr);
        QVERIFY(spin->property("createdByCaller").toBool());
        // The id comes from the template and must also be set on a widget that the caller's loader
        // has created.
        QCOMPARE(spin->property("controlId").toInt(), 233);
    }

    void programBitmapsCoverTheirArea()
    {
        for (int id : {228, 304}) {
            const QPixmap picture = karvo::programBitmap(id, QSize(55, 75));
            QVERIFY(!picture.isNull());
            QVERIFY(coverage(picture) > 0.9);
        }
        // the background covers a wide band and a tall window alike
        for (QSize area : {QSize(900, 50), QSize(400, 700)}) {
            const QImage background = karvo::programBitmap(304, area).toImage();
            QCOMPARE(background.size(), area);
            // The bottom right corner would stay clear if the background were drawn at a fixed
            // size or kept its proportions with a margin.
            QCOMPARE(qAlpha(background.pixel(area.width() - 1, area.height() - 1)), 255);
        }
    }

    void logoKeepsItsProportions()
    {
        const QSize natural = karvo::programBitmapSize(387);
        QCOMPARE(natural, QSize(200, 50));
        QVERIFY(coverage(karvo::programBitmap(387, natural)) > 0.9);
        // in a wider strip the logo stays 200 x 50, centred
        const QImage strip = karvo::programBitmap(387, QSize(600, 50)).toImage();
        // The logo fills x from 200 to 399 of the 600. The points at 10 and 590 lie in the clear
        // margins, the one at 300 in the logo.
        QCOMPARE(qAlpha(strip.pixel(10, 25)), 0);
        QCOMPARE(qAlpha(strip.pixel(300, 25)), 255);
        QCOMPARE(qAlpha(strip.pixel(590, 25)), 0);
        QVERIFY(karvo::programBitmap(999, natural).isNull());
        // An unknown id gives an empty size, which a caller can test before asking for the bitmap.
        QVERIFY(karvo::programBitmapSize(999).isEmpty());
    }

    void windowIconsExist()
    {
        for (int id : {1, 2, 3}) {
            const QIcon icon = karvo::programIcon(id);
            QVERIFY(!icon.isNull());
            QVERIFY(coverage(icon.pixmap(QSize(32, 32))) > 0.5);
        }
        // The icon ids end at 3, and the next one must give a null icon rather than one of the
        // others.
        QVERIFY(karvo::programIcon(4).isNull());
    }
};

QTEST_MAIN(ArtworkTest)
#include "artwork_test.moc"
