#include "ui/kit/controls/Etapes.h"

#include <QResizeEvent>
#include <algorithm>

#include "core/objects/Traduction.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/models/Couleurs.h"

namespace brevanor {

namespace {
constexpr TChaineDeRessource RS_CasesNonActivees{"VclEtapes_RS_CasesNonActivees",
                                                 "Checkboxes affectées sans avoir été activées"};

Qt::Alignment alignementLibelle(TAlignementTexte a) {
  const Qt::Alignment h = a == taRightJustify ? Qt::AlignRight : a == taCenter ? Qt::AlignHCenter : Qt::AlignLeft;
  return h | Qt::AlignVCenter;
}

TAlignementTexte alignementDe(Qt::Alignment a) {
  if (a & Qt::AlignRight) return taRightJustify;
  if (a & Qt::AlignHCenter) return taCenter;
  return taLeftJustify;
}
}  // namespace

TBVCustomEtapes::TBVCustomEtapes(QWidget* parent) : TBVCustomPanelArrondi(parent), LibelleTitre(nullptr) {
  const TJeuxCouleurs gris = JeuCouleursPredefini(0);
  BorderWidth = 0;
  Alignment = taLeftJustify;
  setFont(PoliceKit("Arial", 8, true));
  Color = gris.Moyen1;
  CouleurSel = gris.Light;
  LibelleTitre = CreerLibelle();
}

TBVLabel* TBVCustomEtapes::CreerLibelle() {
  auto* l = new TBVLabel(this);
  l->setFont(QFont());  // the control's font
  l->SetParentColor(true);
  l->setWordWrap(LibelleTitre ? LibelleTitre->wordWrap() : true);
  l->setAlignment(LibelleTitre ? LibelleTitre->alignment() : alignementLibelle(taLeftJustify));
  Placer(l, Ecart);
  l->resize(width() - Ecart, l->height() + Ecart);
  l->show();
  return l;
}

void TBVCustomEtapes::Placer(TBVLabel* l, int s) {
  l->move(s / 2, l->y());
  l->Marges.SetLeft(s - s / 2);
  l->Marges.SetTop(s - s / 2);
  l->Marges.SetRight(s / 2);
  l->Marges.SetBottom(s / 2);
}

QString TBVCustomEtapes::GetCaption() const { return LibelleTitre->text(); }

void TBVCustomEtapes::SetCaption(const QString& c) {
  LibelleTitre->SetCaption(c);
  Disposer();
}

void TBVCustomEtapes::SetEtapes(const std::vector<QString>& etapes) {
  if (&etapes != &Textes) Textes = etapes;
  Disposer();
}

void TBVCustomEtapes::SetEspacement(int s) {
  if (s == Ecart) return;
  Placer(LibelleTitre, s);
  for (TBVLabel* l : Libelles) Placer(l, s);
  Ecart = s;
  Disposer();
}

void TBVCustomEtapes::SetProportionnel(bool v) {
  if (v == Proportion) return;
  Proportion = v;
  Disposer();
}

bool TBVCustomEtapes::WordWrap() const { return LibelleTitre->wordWrap(); }

void TBVCustomEtapes::SetWordWrap(bool v) {
  LibelleTitre->setWordWrap(v);
  for (TBVLabel* l : Libelles) l->setWordWrap(v);
  Disposer();
}

TAlignementTexte TBVCustomEtapes::GetAlignment() const { return alignementDe(LibelleTitre->alignment()); }

void TBVCustomEtapes::SetAlignment(TAlignementTexte a) {
  LibelleTitre->setAlignment(alignementLibelle(a));
  for (TBVLabel* l : Libelles) l->setAlignment(alignementLibelle(a));
  update();
}

void TBVCustomEtapes::SetAvecCheckbox(bool v) {
  if (v == AvecCases) return;
  AvecCases = v;
  Disposer();
}

void TBVCustomEtapes::SetCouleurSelection(TColor c) {
  CouleurSel = c;
  Colorer();
}

TBVLabel* TBVCustomEtapes::LibelleEtape(int i) const {
  return i >= 0 && i < static_cast<int>(Libelles.size()) ? Libelles[static_cast<std::size_t>(i)] : nullptr;
}

TBVCustomCheckBox* TBVCustomEtapes::CaseEtape(int i) const {
  return i >= 0 && i < static_cast<int>(Cases.size()) ? Cases[static_cast<std::size_t>(i)] : nullptr;
}

int TBVCustomEtapes::SelectionSimple() const {
  int trouve = -1, nombre = 0;
  const int n = std::min(static_cast<int>(Textes.size()), TSelectionEtapes::NombreBits);
  for (int i = 0; i < n; ++i)
    if (Choix.Contient(i)) {
      trouve = i;
      ++nombre;
    }
  return nombre == 0 ? -1 : nombre == 1 ? trouve : -2;
}

void TBVCustomEtapes::SetSelectionSimple(int v) {
  TSelectionEtapes s;
  if (v >= 0) s.Inclure(v);
  if (s == Choix) return;
  SetSelection(s);
}

void TBVCustomEtapes::SetSelection(const TSelectionEtapes& s) {
  Choix = s;
  Colorer();
  update();
}

void TBVCustomEtapes::Colorer() {
  for (std::size_t i = 0; i < Libelles.size(); ++i) {
    if (Choix.Contient(static_cast<std::int32_t>(i))) Libelles[i]->SetColor(CouleurSel);
    else Libelles[i]->SetParentColor(true);
  }
}

void TBVCustomEtapes::SetEtapeCochee(int index, bool cochee) {
  if (!AvecCases) throw EPropReadOnly(TexteRessource(RS_CasesNonActivees));
  if (TBVCustomCheckBox* c = CaseEtape(index)) c->SetChecked(cochee);
}

bool TBVCustomEtapes::EtapeCochee(int index) const {
  if (AvecCases) {
    const TBVCustomCheckBox* c = CaseEtape(index);
    return c && c->Checked();
  }
  return index >= 0 && index < static_cast<int>(Textes.size());
}

bool TBVCustomEtapes::ToutesCochees() const {
  if (!AvecCases) return true;
  return std::all_of(Cases.begin(), Cases.end(), [](const TBVCustomCheckBox* c) { return c->Checked(); });
}

void TBVCustomEtapes::resizeEvent(QResizeEvent* e) {
  TBVCustomPanelArrondi::resizeEvent(e);
  Disposer();
}

void TBVCustomEtapes::Disposer() {
  if (EnDisposition || !LibelleTitre) return;
  EnDisposition = true;
  const std::size_t n = Textes.size();
  // One label per step; the labels of steps no longer listed go.
  while (Libelles.size() < n) Libelles.push_back(CreerLibelle());
  while (Libelles.size() > n) {
    delete Libelles.back();
    Libelles.pop_back();
  }
  for (std::size_t i = 0; i < n; ++i) Libelles[i]->SetCaption(Textes[i]);
  if (AvecCases) {
    while (Cases.size() < n) {
      TBVCustomCheckBox* c = CreerCaseACocher();
      c->setParent(this);
      c->move(Ecart / 2, c->y());
      c->SetCaption(QString());
      c->SetChecked(true);
      c->show();
      Cases.push_back(c);
    }
  }
  while (Cases.size() > (AvecCases ? n : 0)) {
    delete Cases.back();
    Cases.pop_back();
  }
  const int W = width(), moitie = Ecart / 2;
  const int pas = Proportion ? (ZoneClient().Hauteur() + moitie) / (static_cast<int>(n) + 1) : 0;
  // Natural heights are measured at the width the text is drawn in (within the margins).
  LibelleTitre->setGeometry(LibelleTitre->x(), moitie, W - Ecart,
                            LibelleTitre->HauteurNaturelle(W - 2 * Ecart) + Ecart);
  int c = LibelleTitre->y() + LibelleTitre->height();
  for (std::size_t i = 0; i < n; ++i) {
    TBVLabel* l = Libelles[i];
    int gauche = moitie, largeur = W - Ecart;
    TBVCustomCheckBox* boite = AvecCases ? Cases[i] : nullptr;
    if (boite) {
      gauche = boite->x() + boite->width();
      largeur = W - Ecart - gauche;
    }
    const int h = l->HauteurNaturelle(largeur - Ecart) + Ecart;
    const int haut = std::max(c, pas * (static_cast<int>(i) + 1));
    l->setGeometry(gauche, haut, largeur, h);
    if (boite) boite->move(boite->x(), haut + (h - boite->height()) / 2);
    c = haut + h;
  }
  Colorer();
  update();
  EnDisposition = false;
}

// --- Skinned ---------------------------------------------------------------------------------

TBVSkinEtapes::TBVSkinEtapes(QWidget* parent) : TAvecLienSkin<TBVCustomEtapes>(parent) {
  Arrondi->ParentRayonCourbure = false;
  Arrondi->ParentCoinsArrondis = false;
  Lien.SurChangementSkin = [this](TBVbsSkinData* d) {
    if (!d) return;
    SetColor(d->SkinJeuxCouleurs().Moyen1);
    PrendrePoliceSkin(this, d->Police(5));
  };
}

TBVCustomCheckBox* TBVSkinEtapes::CreerCaseACocher() { return new TBVSkinCheckBox(this); }

}  // namespace brevanor
