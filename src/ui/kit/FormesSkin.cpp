/*
 * Gives skinned windows their background colour and the rubric window its cut-out shape, and links
 * the application's work groups to the XML persistence of the colour sets. A skin change reaches a
 * form through its link and ends in AppliquerSkin, which stores the colour that painting uses. For
 * the XML, an adapter presents the groups as an indexed list and passes changes back to them. The
 * grey display flag joins both halves: the adapter writes it to the kit context, where the rubric
 * window reads it when painting.
 */
#include "ui/kit/FormesSkin.h"

#include <QPainter>
#include <QPolygon>
#include <cmath>
#include <exception>

#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Skin.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/models/JeuxCouleursXml.h"

namespace brevanor {

TBVSkinForm::TBVSkinForm(QWidget* parent) : TAvecLienSkin<QWidget>(parent) {
  Lien.SurChangementSkin = [this](TBVbsSkinData* d) { AppliquerSkin(d); };
}

// Without skin data the form keeps its last colour. The callback runs last, so it finds
// CouleurCourante already up to date.
void TBVSkinForm::AppliquerSkin(TBVbsSkinData* donnees) {
  if (!donnees) return;
  CouleurCourante = CouleurFenetre(donnees->SkinJeuxCouleurs());
  update();
  if (SurInitialisationSkin) SurInitialisationSkin(donnees);
}

void TBVSkinForm::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), VersQColor(CouleurCourante));
}

// A full-width header of height e with a narrower body below. For w = 200, h = 100, r = 10, m = 5,
// e = 30, the header is 200 wide down to y = 20, and the body runs from x = 15 to 185.
QRegion RegionRubrique(int w, int h, int r, int m, int e) {
  const QPolygon contour({{0, 0}, {0, e - r}, {m, e - r}, {m, e}, {r + m, e}, {r + m, h - r}, {w - r - m, h - r},
                          {w - r - m, e}, {w - m, e}, {w - m, e - r}, {w, e - r}, {w, 0}});
  QRegion region(contour, Qt::WindingFill);
  // Circles centred on (m, e) and (w - m, e) hollow out the joints, so the header curves inwards
  // into the body.
  const QRegion cercle(m - r, e - r, 2 * r, 2 * r, QRegion::Ellipse);
  region -= cercle;
  region -= cercle.translated(w - 2 * m, 0);
  // The rounded rectangle of the body's bottom: its middle and the four corner ellipses.
  const int gauche = r + m, droite = w - r - m, haut = h - 2 * r;
  QRegion bas(gauche + r, haut, droite - gauche - 2 * r, h - haut);
  bas += QRegion(gauche, haut + r, droite - gauche, h - haut - 2 * r);
  for (const QPoint& coin : {QPoint(gauche, haut), QPoint(droite - 2 * r, haut), QPoint(gauche, h - 2 * r),
                             QPoint(droite - 2 * r, h - 2 * r)})
    bas += QRegion(coin.x(), coin.y(), 2 * r, 2 * r, QRegion::Ellipse);
  return region + bas;
}

// Same result as the overload with a width of 1: pixels lacking one of their four direct
// neighbours. A 4 x 4 square gives 12.
QRegion ContourRegion(const QRegion& region) {
  const QRegion interieur = region & region.translated(1, 0) & region.translated(-1, 0) & region.translated(0, 1) &
                            region.translated(0, -1);
  return region - interieur;
}

TBVSkinFormRubrique::TBVSkinFormRubrique(QWidget* parent) : TBVSkinForm(parent) {}

// Uses the size and measures of the moment; resizeEvent itself asks only for a repaint, so region
// and mask change when this is called.
void TBVSkinFormRubrique::DefinirRegion() {
  Region = RegionRubrique(width(), height(), Rayon, Marge, HauteurEntete);
  setMask(Region);
  update();
}

void TBVSkinFormRubrique::SetTransparence(bool active, double opacite) {
  // The opacity is rounded to steps of 1/255: 0.5 becomes 128/255, about 0.502. When inactive, the
  // given opacity is ignored.
  setWindowOpacity(active ? std::lround(opacite * 255) / 255.0 : 1.0);
}

void TBVSkinFormRubrique::paintEvent(QPaintEvent* e) {
  TBVSkinForm::paintEvent(e);
  TContexteKit* k = ContexteKit();
  if (!k || !k->AffichageEnGrisGlobal || Region.isEmpty()) return;
  // The base's painter ended with its call, so a second one may open on the same widget.
  QPainter p(this);
  for (const QRect& r : ContourRegion(Region)) p.fillRect(r, Qt::black);
}

void TBVSkinFormRubrique::resizeEvent(QResizeEvent* e) {
  TBVSkinForm::resizeEvent(e);
  update();
}

namespace {

// The application's work groups as the colour sets' persistence sees them.
class TGroupesAppJeux : public IGroupesJeuxCouleurs {
 public:
  // Indices are those of Liste, which skips elements of other types, and not those of the
  // collection. The list is filled once, so the adapter serves for a single read or write.
  explicit TGroupesAppJeux(TGroupesDeTravailApp& g) : Groupes(g) {
    for (int i = 0; i < g.Nombre(); ++i)
      if (auto* a = dynamic_cast<TGroupeDeTravailApp*>(g.TCollectionAffichage::Element(i))) Liste.push_back(a);
  }
  bool AffichageEnGris() const override { return Groupes.AffichageEnGris; }
  void SetAffichageEnGris(bool gris) override {
    Groupes.AffichageEnGris = gris;
    if (TContexteKit* k = ContexteKit()) k->AffichageEnGrisGlobal = gris;
  }
  TJeuxCouleurs JeuxCouleursFenetre() const override { return Groupes.JeuxCouleursFenetre; }
  // The qualified name is needed: the member of the same name hides the free function.
  void SetJeuxCouleursFenetre(const TJeuxCouleurs& jeu) override { brevanor::SetJeuxCouleursFenetre(Groupes, jeu); }
  int NombreGroupes() const override { return static_cast<int>(Liste.size()); }
  std::string NomGroupe(int i) const override { return Liste[i]->Nom; }
  TJeuxCouleurs JeuxCouleursPropres(int i) const override { return Liste[i]->JeuxCouleursPropres(); }
  void ForcerJeuxCouleurs(int i, const TJeuxCouleurs& jeu) override { Liste[i]->ForcerJeuxCouleurs(jeu); }
  int ChercherGroupe(const std::string& nom) const override {
    // An unknown name or an element of another type gives nil, which Liste never holds, so the
    // result is -1.
    auto* g = dynamic_cast<TGroupeDeTravailApp*>(Groupes.TCollectionAffichage::Chercher(nom));
    for (int i = 0; i < NombreGroupes(); ++i)
      if (Liste[i] == g) return i;
    return -1;
  }

 private:
  TGroupesDeTravailApp& Groupes;
  std::vector<TGroupeDeTravailApp*> Liste;
};

}  // namespace

TErreurStatut* EcrireParametresXML(TGroupesDeTravailApp& groupes, platform::TElementXml noeud) {
  return EcrireParametresXML(TGroupesAppJeux(groupes), noeud);
}

TErreurStatut* LireParametresXML(TGroupesDeTravailApp& groupes, platform::TElementXml noeud) {
  // A named object, since reading modifies the groups through a non-const interface.
  TGroupesAppJeux jeux(groupes);
  return LireParametresXML(static_cast<IGroupesJeuxCouleurs&>(jeux), noeud);
}

void SetJeuxCouleursFenetre(TGroupesDeTravailApp& groupes, const TJeuxCouleurs& jeu) {
  groupes.JeuxCouleursFenetre = jeu;
  // EtatAffichages raises without a context, so the context is tested first. With no context,
  // application or skin, the set is still kept in the groups.
  IApplicationKit* application = ContexteKit() ? EtatAffichages().Application : nullptr;
  TBVbsSkinData* skin = application ? application->SkinPrincipale() : nullptr;
  if (skin) skin->SetSkinJeuxCouleurs(jeu);
}

}  // namespace brevanor
