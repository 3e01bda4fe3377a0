#include "ui/kit/Skin.h"

#include <QComboBox>
#include <QDirIterator>
#include <QEvent>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cctype>

#include "ui/kit/Ressources.h"

namespace brevanor {

// --- Skin data ----------------------------------------------------------------------------

TBVbsSkinData::TBVbsSkinData(QObject* owner) : QObject(owner) {
  const bool gras[7] = {false, false, false, true, false, true, true};
  for (int i = 0; i < 7; ++i) {
    QFont f = PoliceKit("Arial", 8, gras[i]);
    AjouterPolice(f, i);
  }
}

TBVbsSkinData::~TBVbsSkinData() = default;

void TBVbsSkinData::ChargerSkin() {
  ImagesSkin.clear();
  QDirIterator it(":/ui/skin", {"*.png"});
  std::vector<std::string> noms;
  while (it.hasNext()) noms.push_back(QFileInfo(it.next()).completeBaseName().toStdString());
  std::sort(noms.begin(), noms.end());
  for (const auto& n : noms) ImagesSkin.emplace_back(n, ImageParNom(n, TGenreRessource::Skin));
}

QImage TBVbsSkinData::ImageSkin(const std::string& nom) const {
  for (const auto& [n, i] : ImagesSkin)
    if (n == nom) return i;
  return {};
}

QFont& TBVbsSkinData::Police(int index) {
  index = std::clamp(index, 0, 127);
  if (static_cast<int>(Polices.size()) <= index) Polices.resize(index + 1);
  if (!Polices[index]) Polices[index] = std::make_unique<QFont>(PoliceKit("Arial", 8));
  return *Polices[index];
}

void TBVbsSkinData::AjouterPolice(const QFont& police, int index) {
  if (index < 0 || index > 127) return;
  if (static_cast<int>(Polices.size()) <= index) Polices.resize(index + 1);
  Polices.insert(Polices.begin() + index, std::make_unique<QFont>(police));
  if (Polices.size() > 128) Polices.resize(128);
}

void TBVbsSkinData::AjouterImage(const QImage& image, const std::string& nom) {
  ImagesNommees.emplace_back(nom, image.convertToFormat(QImage::Format_ARGB32));
}

const QImage* TBVbsSkinData::Image(const std::string& nom) const {
  for (const auto& [n, i] : ImagesNommees)
    if (n == nom) return &i;
  return nullptr;
}

namespace {

bool Recolorer(const std::vector<QImage*>& images, TBitmapChangeColor& r) {
  bool tout = true;
  for (QImage* i : images) {
    if (!i || i->isNull() || i->width() == 0 || i->height() == 0) {
      tout = false;
      continue;
    }
    if (i->format() != QImage::Format_ARGB32) *i = i->convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < i->height(); ++y)
      if (!r.Recolorer(reinterpret_cast<std::uint32_t*>(i->scanLine(y)), i->width(), 1)) tout = false;
  }
  return tout;
}

bool Protege(const std::string& nom) {
  std::string n = nom;
  std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return std::toupper(c); });
  return n.find("MASK") != std::string::npos || n.find("CI_") != std::string::npos;
}

}  // namespace

bool TBVbsSkinData::RecolorerImages(const std::vector<QImage*>& images, const TJeuxCouleurs& f, bool seulement,
                                    const TJeuxCouleurs& t) {
  TBitmapChangeColor r;
  const TColor de[7] = {f.Sombre, f.Foncee, f.Moyen2, f.Moyen1, f.Claire, f.Legere, f.Light};
  const TColor vers[7] = {t.Sombre, t.Foncee, t.Moyen2, t.Moyen1, t.Claire, t.Legere, t.Light};
  for (int i = 0; i < 7; ++i) r.AjouterCorrespondance(de[i], vers[i]);
  r.SeulementCorrespondances = seulement;
  if (TUtilitairesCouleur::EstGris(t.Sombre)) r.GarderGris = false;
  return Recolorer(images, r);
}

bool TBVbsSkinData::RecolorerCouleur(const std::vector<QImage*>& images, TColor de, bool seulement, TColor vers) {
  TBitmapChangeColor r;
  r.AjouterCorrespondance(de, vers);
  r.SeulementCorrespondances = seulement;
  return Recolorer(images, r);
}

void TBVbsSkinData::SetSkinJeuxCouleurs(const TJeuxCouleurs& v) {
  if (JeuCourant.EstVide()) {
    JeuCourant = JeuBase = v;
    CopiesSkin = ImagesSkin;
    CopiesNommees = ImagesNommees;
    return;
  }
  JeuCourant = JeuBase;
  for (std::size_t i = 0; i < ImagesSkin.size() && i < CopiesSkin.size(); ++i) ImagesSkin[i] = CopiesSkin[i];
  for (std::size_t i = 0; i < ImagesNommees.size() && i < CopiesNommees.size(); ++i) ImagesNommees[i] = CopiesNommees[i];
  std::vector<QImage*> images;
  for (auto& [n, i] : ImagesSkin)
    if (!Protege(n)) images.push_back(&i);
  for (auto& [n, i] : ImagesNommees) images.push_back(&i);
  RecolorerImages(images, JeuBase, false, v);
  JeuCourant = v;
}

// --- Skin link ----------------------------------------------------------------------------

void TBVCustomSkinnable::SetBVSkinData(TBVbsSkinData* v) {
  if (v == Donnees) return;
  Donnees = v;
  TOutilSkinnable::PropagerSkin(Controle, v);
  if (v && SurChangementSkin) SurChangementSkin(v);
}

void TBVCustomSkinnable::OublierSkin(bool fort) {
  if (fort) SetBVSkinData(nullptr);
  else Donnees = nullptr;
}

bool TBVCustomSkinnable::ChercherSkin() {
  TBVbsSkinData* d = nullptr;
  if (!TOutilSkinnable::SkinDataDesParents(Controle, d)) return false;
  SetBVSkinData(d);
  return true;
}

void TBVCustomSkinnable::VerifierSkin() {
  if (!AvecSkin()) ChercherSkin();
}

TControleSkinnable::TControleSkinnable(QWidget* parent) : QWidget(parent), TSkinnableParLien(this) {}

bool TControleSkinnable::event(QEvent* e) {
  if (e->type() == QEvent::ParentChange) Lien.VerifierSkin();
  else if (e->type() == QEvent::Paint && !Lien.AvecSkin()) Lien.ChercherSkin();
  return QWidget::event(e);
}

bool TOutilSkinnable::SkinDataDesParents(const QWidget* c, TBVbsSkinData*& donnees) {
  for (const QWidget* p = c ? c->parentWidget() : nullptr; p; p = p->parentWidget())
    if (auto* s = dynamic_cast<const ISkinnable*>(p); s && s->AvecSkin()) {
      donnees = s->GetBVSkinData();
      return true;
    }
  return false;
}

bool TOutilSkinnable::SkinDataDe(const QWidget* c, TBVbsSkinData*& donnees) {
  if (auto* s = dynamic_cast<const ISkinnable*>(c); s && s->AvecSkin()) {
    donnees = s->GetBVSkinData();
    return true;
  }
  return SkinDataDesParents(c, donnees);
}

void TOutilSkinnable::PropagerSkin(QWidget* controle, TBVbsSkinData* donnees) {
  if (!controle) return;
  for (auto* enfant : controle->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (auto* s = dynamic_cast<ISkinnable*>(enfant)) {
      if (!s->AvecSkin() || !donnees) s->SetBVSkinData(donnees);
    } else {
      PropagerSkin(enfant, donnees);
    }
  }
}

// --- Utilities ----------------------------------------------------------------------------

void CalculerDispositionGlyphe(int disposition, const TRect& r, int lg, int hg, int lt, int ht, int marge, int espace,
                               TPointKit& g, TPointKit& t) {
  const int cx = r.Left + r.Largeur() / 2, cy = r.Top + r.Hauteur() / 2;
  if (disposition <= 1) g.Y = cy - hg / 2, t.Y = cy - ht / 2;
  else g.X = cx - lg / 2, t.X = cx - lt / 2;
  if (marge == -1) {
    const int u = (lg + lt + espace) / 2, v = (ht + hg + espace) / 2;
    switch (disposition) {
      case 0: g.X = cx - u; t.X = cx + u - lt; break;
      case 1: t.X = cx - u; g.X = cx + u - lg; break;
      case 2: g.Y = cy - v; t.Y = cy + v - ht; break;
      default: t.Y = cy - v; g.Y = cy + v - hg; break;
    }
    return;
  }
  switch (disposition) {
    case 0: g.X = r.Left + marge; t.X = g.X + lg + espace; break;
    case 1: g.X = r.Right - lg - marge; t.X = g.X - espace - lt; break;
    case 2: g.Y = r.Top + marge; t.Y = g.Y + hg + espace; break;
    default: g.Y = r.Bottom - hg - marge; t.Y = g.Y - espace - ht; break;
  }
}

void DessinerGlypheEtTexte(QPainter& p, const TRect& r, int marge, int espace, int disposition, const QString& texte,
                           const QImage& bande, int nombre, int index, bool enfonce) {
  const int lg = bande.isNull() || nombre <= 0 ? 0 : bande.width() / nombre, hg = bande.isNull() ? 0 : bande.height();
  const QSize tt = p.fontMetrics().size(Qt::TextShowMnemonic, texte);
  TPointKit g, t;
  CalculerDispositionGlyphe(disposition, r, lg, hg, tt.width(), tt.height(), marge, espace, g, t);
  const int d = enfonce ? 1 : 0;
  p.drawText(QRect(t.X + d - 1, t.Y + d, tt.width() + 2, tt.height()), Qt::AlignCenter | Qt::TextShowMnemonic, texte);
  if (lg > 0) p.drawImage(g.X + d, g.Y + d, bande, index * lg, 0, lg, hg);
}

void DessinerRectanglePointille(QPainter& p, const TRect& r, TColor couleur, bool premierAllume) {
  if (r.Largeur() <= 0 || r.Hauteur() <= 0) return;
  std::vector<QPoint> contour;
  for (int x = r.Left; x < r.Right; ++x) contour.emplace_back(x, r.Top);
  for (int y = r.Top + 1; y < r.Bottom; ++y) contour.emplace_back(r.Right - 1, y);
  if (r.Hauteur() > 1)
    for (int x = r.Right - 2; x >= r.Left; --x) contour.emplace_back(x, r.Bottom - 1);
  if (r.Largeur() > 1)
    for (int y = r.Bottom - 2; y > r.Top; --y) contour.emplace_back(r.Left, y);
  p.setPen(VersQColor(couleur));
  bool allume = premierAllume;
  for (const QPoint& pt : contour) {
    if (allume) p.drawPoint(pt);
    allume = !allume;
  }
}

void DessinerFondParent(QPainter& p, QWidget* controle) {
  QWidget* parent = controle ? controle->parentWidget() : nullptr;
  if (!parent) return;
  // The parent's background and painting under the control's rectangle, drawn at the
  // control's origin (the parent's own children are left out).
  p.save();
  parent->render(&p, QPoint(0, 0), QRegion(controle->geometry()), QWidget::DrawWindowBackground);
  p.restore();
}

QRegion RegionContour(const QWidget* c, int genre) {
  const int W = c->width(), H = c->height();
  if (genre == 0) {
    QPainterPath chemin;
    chemin.addRoundedRect(QRectF(0, 0, W + 1, H + 1), 2.5, 2.5);
    return QRegion(chemin.toFillPolygon().toPolygon());
  }
  if (genre != 1) return {};
  QRegion r(0, 0, W, H);
  const TRect coins[] = {{0, 0, 2, 1}, {0, 1, 1, 2}, {0, H - 2, 1, H - 1}, {0, H - 1, 2, H}, {W - 3, 0, W, 1},
                         {W - 2, 0, W, 2}, {W - 1, 0, W, 3}, {W - 1, H - 3, W, H - 2}, {W - 2, H - 2, W, H - 1},
                         {W - 3, H - 1, W, H}};
  for (const TRect& t : coins) r -= QRegion(VersQRect(t));
  return r;
}

void AjusterLargeurComboBox(QComboBox* combo) {
  const QFontMetrics fm(combo->font());
  int l = 0;
  for (int i = 0; i < combo->count(); ++i) l = std::max(l, fm.horizontalAdvance(combo->itemText(i)));
  if (combo->currentIndex() < 0) l = std::max(l, fm.horizontalAdvance(combo->currentText()));
  combo->resize(l + 10, combo->height());
}

}  // namespace brevanor
