/*
 * Finds pictures by kind and name, swapping in a colour-blind variant when the kit's switch is on
 * and the variant was declared. Pictures can then be written on, centred or given a transparent
 * colour, all on 32-bit images whose pixels are edited directly. The second half shows a small
 * window that disables the other windows while a piece of work runs, through replaceable hooks.
 * Its picture is loaded once into shared storage, which has to be filled before the first window
 * is built.
 */
#include "ui/kit/Images.h"

#include <QApplication>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <algorithm>

#include "ui/kit/Ressources.h"

namespace brevanor {

namespace {

// A JPEG of the resource tree; the same name rules as the other pictures.
bool imagesLireJpeg(const std::string& nom, QImage& image) {
  // Separators and ".." are refused so that the name stays inside the images folder of the
  // resources.
  if (nom.empty() || nom.find_first_of("/\\") != std::string::npos || nom.find("..") != std::string::npos) return false;
  const QString chemin = QStringLiteral(":/ui/images/%1.jpg").arg(QString::fromStdString(nom));
  if (!QFile::exists(chemin)) return false;
  QImageReader lecteur(chemin);
  // The size comes from the file's header, so an oversized or unreadable picture is refused before
  // its pixels are decoded.
  const QSize taille = lecteur.size();
  if (!taille.isValid() || taille.width() > 2048 || taille.height() > 2048) return false;
  image = lecteur.read();
  return !image.isNull();
}

bool imagesEstVide2x2(const QImage& i) {
  if (i.size() != QSize(2, 2)) return false;
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x)
      if (i.pixel(x, y) != 0) return false;
  return true;
}

// The pixels of a colour become transparent.
void imagesRendreTransparent(QImage& i, TColor couleur) {
  // The conversion guarantees four bytes per pixel, which reading the lines as QRgb needs. Only
  // opaque pixels of exactly this colour are cleared; blended shades of it stay.
  i = i.convertToFormat(QImage::Format_ARGB32);
  const QRgb cle = VersQColor(couleur).rgb() & 0xFFFFFF;
  for (int y = 0; y < i.height(); ++y) {
    auto* ligne = reinterpret_cast<QRgb*>(i.scanLine(y));
    for (int x = 0; x < i.width(); ++x)
      if ((ligne[x] & 0xFFFFFF) == cle && qAlpha(ligne[x]) == 255) ligne[x] = 0;
  }
}

}  // namespace

const char* NomClasseGraphique(TClasseGraphique classe) {
  switch (classe) {
    case TClasseGraphique::Bitmap: return "TBitmap";
    case TClasseGraphique::Icone: return "TIcon";
    case TClasseGraphique::Jpeg: return "TJPEGImage";
    case TClasseGraphique::Png: return "TBVPngObject";
    default: return "TGraphic";
  }
}

// Bitmap and "PATIENCE2" give "TBitmap-#PATIENCE2". Declaring and looking up both use this key, so
// a variant declared for one kind does not serve another.
std::string CleVarianteDaltonien(TClasseGraphique classe, const std::string& nom) {
  return std::string(NomClasseGraphique(classe)) + "-#" + nom;
}

void SetModeDaltonien(bool actif) {
  if (TContexteKit* k = ContexteKit()) k->ModeDaltonien = actif;
}

bool ModeDaltonien() {
  const TContexteKit* k = ContexteKit();
  return k != nullptr && k->ModeDaltonien;
}

// Declaring a variant twice only lengthens the list, since the lookup stops at the first match;
// without a kit the call does nothing.
void DeclarerVarianteDaltonien(TClasseGraphique classe, const std::string& nom) {
  if (TContexteKit* k = ContexteKit()) k->VariantesDaltonien.push_back(CleVarianteDaltonien(classe, nom));
}

bool AVarianteDaltonien(const std::string& cle) {
  TContexteKit* k = ContexteKit();
  return k && std::find(k->VariantesDaltonien.begin(), k->VariantesDaltonien.end(), cle) != k->VariantesDaltonien.end();
}

QImage ChargerImageRessource(TClasseGraphique classe, const std::string& nom) {
  if (classe == TClasseGraphique::Autre) return {};
  TContexteKit* k = ContexteKit();
  // With the switch on and a declared variant, "PATIENCE2" is read as "DaltonienPATIENCE2";
  // otherwise the name is used as it is.
  const std::string ressource =
      k && k->ModeDaltonien && AVarianteDaltonien(CleVarianteDaltonien(classe, nom)) ? "Daltonien" + nom : nom;
  QImage image;
  if (classe == TClasseGraphique::Jpeg) {
    if (!imagesLireJpeg(ressource, image)) {
      if (k && k->Tracer) k->Tracer("Image introuvable : " + ressource);
      image = QImage(2, 2, QImage::Format_ARGB32);
      image.fill(0);
    }
    return image;
  }
  return ImageParNom(ressource);  // a missing one is an empty 2 x 2 picture, traced
}

void EcrireSurImage(QImage& image, TClasseGraphique classe, const QString& texte, const QString& police,
                    std::uint8_t style, TColor couleur, int taille) {
  const bool bitmap = classe == TClasseGraphique::Bitmap;
  QImage toile(image.size(), QImage::Format_ARGB32);
  if (bitmap) {
    toile = image.convertToFormat(QImage::Format_ARGB32);
  } else {
    toile.fill(QColor(255, 0, 255));
    QPainter p(&toile);
    p.drawImage(0, 0, image);
  }
  {
    // The inner block ends this painter before the pixels are edited and the canvas is handed
    // over.
    QPainter p(&toile);
    QFont f = PoliceKit(police, taille, style & fsBold);
    f.setItalic(style & fsItalic);
    f.setUnderline(style & fsUnderline);
    f.setStrikeOut(style & fsStrikeOut);
    p.setFont(f);
    p.setPen(VersQColor(couleur));
    const QFontMetrics m(f);
    const int l = m.horizontalAdvance(texte), h = m.height();
    // Qt places text by its baseline, hence the ascent. On a 100 x 32 picture, a text 40 wide and
    // 16 high with an ascent of 13 starts at x = 50 - 20 = 30, y = 16 - 8 + 13 = 21.
    p.drawText(toile.width() / 2 - l / 2, toile.height() / 2 - h / 2 + m.ascent(), texte);
  }
  // Red and blue are equal in fuchsia, so the value reads the same in TColor's blue-green-red
  // order. An icon or a JPEG keeps its fuchsia background.
  if (!bitmap && classe == TClasseGraphique::Png) imagesRendreTransparent(toile, 0xFF00FF);
  image = toile;
}

// Each axis is centred on its own: 20 wide in 50 starts 15 in. A picture larger than the rectangle
// starts at its edge and is not clipped here.
void DessinerImageCentree(const QImage& image, QPainter& p, const TRect& r) {
  const int dx = image.width() < r.Largeur() ? (r.Largeur() - image.width()) / 2 : 0;
  const int dy = image.height() < r.Hauteur() ? (r.Hauteur() - image.height()) / 2 : 0;
  p.drawImage(r.Left + dx, r.Top + dy, image);
}

void DessinerSurFondTransparent(const QImage& image, QImage& bitmap, TColor couleur) {
  bitmap = QImage(image.size(), QImage::Format_ARGB32);
  bitmap.fill(VersQColor(couleur));
  {
    QPainter p(&bitmap);
    p.drawImage(0, 0, image);
  }
  // Pixels of the picture itself that have exactly this colour turn transparent too.
  imagesRendreTransparent(bitmap, couleur);
}

TTraitementImage::~TTraitementImage() = default;

TTraitementImageEcriture::TTraitementImageEcriture(TClasseGraphique classe, std::string nom, QString texte, QString police,
                                                   int taille, TColor couleur, std::uint8_t style)
    : Classe(classe), Nom(std::move(nom)), Texte(std::move(texte)), Police(std::move(police)), Taille(taille),
      Couleur(couleur), Style(style) {}

QImage TTraitementImageEcriture::Creer() const {
  QImage i = ChargerImageRessource(Classe, Nom);
  // A missing picture stays a blank 2 x 2 without text, so callers can still recognise it.
  if (!i.isNull() && !imagesEstVide2x2(i)) EcrireSurImage(i, Classe, Texte, Police, Style, Couleur, Taille);
  return i;
}

// --- Small waiting window -------------------------------------------------------------------

namespace {
QImage& imagePatience2() {
  static QImage image;
  return image;
}
}  // namespace

void InitialiserPatience2() { imagePatience2() = ChargerImageRessource(TClasseGraphique::Bitmap, "PATIENCE2"); }
void FinaliserPatience2() { imagePatience2() = QImage(); }
const QImage& ImagePatience2() { return imagePatience2(); }

TPatience2::TPatience2(QWidget* owner, const QString& message) : QWidget(owner, Qt::Window | Qt::FramelessWindowHint) {
  setWindowTitle(QStringLiteral("Patientez 2"));
  setFixedSize(218, 49);
  Panel1 = new QWidget(this);
  Panel1->setGeometry(0, 0, 218, 49);
  Panel1->setAutoFillBackground(true);
  QPalette pal = Panel1->palette();
  pal.setColor(QPalette::Window, VersQColor(0xFF0000));  // blue
  Panel1->setPalette(pal);
  Image1 = new QLabel(Panel1);
  Image1->setGeometry(3, 8, 38, 32);
  Image1->setAlignment(Qt::AlignCenter);
  Image1->setPixmap(QPixmap::fromImage(ImagePatience2()));
  Texte = new QLabel(Panel1);
  Texte->setWordWrap(true);
  Texte->setAlignment(Qt::AlignCenter);
  QFont f = PoliceKit("Arial", 0, true);
  f.setPixelSize(13);
  Texte->setFont(f);
  QPalette pt = Texte->palette();
  pt.setColor(QPalette::WindowText, Qt::white);
  Texte->setPalette(pt);
  Texte->setText(message);
  // Measured after the font and the text are set, as both decide the wrapping. A text 16 high goes
  // to y = (49 - 16) / 2 = 16; one taller than the panel starts at 0.
  const int hauteur = Texte->heightForWidth(160);
  Texte->setGeometry(48, 5, 160, hauteur);
  Texte->move(48, hauteur < Panel1->height() ? (Panel1->height() - hauteur) / 2 : 0);
  if (owner) move(owner->window()->geometry().center() - rect().center());
}

// The direct call is needed because destroying the base class no longer reaches this class's
// hideEvent.
TPatience2::~TPatience2() { Reactiver(); }

// Only windows that were visible and enabled are recorded, so one that was already disabled stays
// so afterwards. A nested waiting window disables the outer one and gives it back when hidden.
void TPatience2::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != this && w->isVisible() && w->isEnabled()) {
      w->setEnabled(false);
      Desactivees.push_back(w);
    }
}

void TPatience2::hideEvent(QHideEvent* e) {
  Reactiver();
  QWidget::hideEvent(e);
}

void TPatience2::Reactiver() {
  // A window may have been destroyed during the work, so each pointer is looked up among the
  // living windows before use. Clearing the list makes a second call harmless.
  for (QWidget* w : Desactivees)
    if (QApplication::topLevelWidgets().contains(w)) w->setEnabled(true);
  Desactivees.clear();
}

namespace {

void patienceParDefaut(const QString& message, const std::function<void()>& travail) {
  TPatience2 fenetre(nullptr, message);
  fenetre.show();
  // Painted at once, because the work runs before control returns to the event loop.
  fenetre.repaint();
  // Hides the window, and so enables the others again, even when the work throws.
  struct Fin {
    TPatience2& f;
    ~Fin() { f.hide(); }
  } fin{fenetre};
  travail();
}

}  // namespace

TCrochetPatience2 CrochetPatience2;
TCrochetPatience2Parametre CrochetPatience2Parametre;
TCrochetPatience2 CrochetPatience2Methode;

void ExecuterAvecPatience2(const QString& message, const std::function<void()>& travail) {
  if (!CrochetPatience2) CrochetPatience2 = patienceParDefaut;
  CrochetPatience2(message, travail);
}

void ExecuterAvecPatience2Parametre(const QString& message, void (*travail)(void*), void* parametre) {
  if (!CrochetPatience2Parametre)
    CrochetPatience2Parametre = [](const QString& m, void (*t)(void*), void* p) { patienceParDefaut(m, [&] { t(p); }); };
  CrochetPatience2Parametre(message, travail, parametre);
}

void ExecuterAvecPatience2Methode(const QString& message, const std::function<void()>& methode) {
  if (!CrochetPatience2Methode) CrochetPatience2Methode = patienceParDefaut;
  CrochetPatience2Methode(message, methode);
}

}  // namespace brevanor
