#include "ui/kit/lists/Transfert.h"

#include <QResizeEvent>

#include "kernel/Traduire.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/SkinControles.h"

namespace brevanor {

namespace {

QString transfertTexteCle(const char* cle) {
  std::string t;
  TraduireCle(cle, t);
  return QString::fromStdString(t);
}

TBVSkinPanel* transfertPanneau(QWidget* parent) {
  auto* p = new TBVSkinPanel(parent);
  p->BevelOuter = bvNone;
  return p;
}

}  // namespace

TBVSkinTransfert::TBVSkinTransfert(QWidget* parent) : TBVSkinPanel(parent) {
  BevelOuter = bvNone;
  Caption.clear();
  resize(314, 174);
  ImageHaut = ImageParNom("FlecheVersLeHautPourListe");
  ImageBas = ImageParNom("FlecheVersLeBasPourListe");
  Origine = CreerCote(CoteOrigine, alLeft);
  ColonneBoutons = transfertPanneau(this);
  ColonneBoutons->setGeometry(LargeurOrigine, 0, transfert::LargeurColonneBoutons, height());
  SetAlign(ColonneBoutons, alLeft);
  Destination = CreerCote(CoteDestination, alClient);

  auto bouton = [this](const QString& texte, std::function<void()> action) {
    auto* b = new TBVbsSkinButton(ColonneBoutons);
    b->SetCharteGraphique(false);
    b->SetCaption(texte);
    b->resize(58, 25);
    b->OnClick = [action = std::move(action)](QWidget*) { action(); };
    return b;
  };
  BtnAjouter = bouton(">>", [this] { PasserVersDestination(); });
  BtnEnlever = bouton("<<", [this] { PasserVersOrigine(); });
  BtnTous = bouton(transfertTexteCle("VCLSelecT"), [this] { PasserTous(); });
  BtnAucun = bouton(transfertTexteCle("VCLSelec<"), [this] { PasserAucun(); });
  HautBasVisibles = false;
  SetPanelUpDownVisible(true);
  Relayer(Origine, false);
  Relayer(Destination, true);
  Disposer();
  EvaluerBoutons();
}

TBVSkinTransfert::~TBVSkinTransfert() = default;

TBVSkinListe* TBVSkinTransfert::CreerCote(TBVSkinPanel*& cote, TAlign align) {
  cote = transfertPanneau(this);
  if (align == alLeft) cote->setGeometry(0, 0, LargeurOrigine, height());
  TBVSkinPanel* haut = transfertPanneau(cote);
  haut->resize(cote->width(), 10);
  SetAlign(haut, alTop);
  TBVSkinPanel* bas = transfertPanneau(cote);
  bas->resize(cote->width(), 10);
  SetAlign(bas, alBottom);
  TBVSkinPanel* support = transfertPanneau(cote);
  SetAlign(support, alClient);
  auto* liste = new TBVSkinListe(support);
  liste->setFont(PoliceKit("Arial", 8));
  liste->SetColCount(1);
  liste->SetFixedCols(0);
  liste->SetFixedRows(1);
  liste->SetRowCount(1);
  liste->ListeInterne()->SetDefaultRowHeight(16);
  liste->SetScrollBars(ssVertical);
  liste->LibelleExtraction.SetVisible(false);
  liste->LibelleSelection.SetVisible(false);
  SetAlign(liste, alClient);
  SetAlign(cote, align);
  return liste;
}

void TBVSkinTransfert::Relayer(TBVSkinListe* l, bool destination) {
  auto requete = [this](TRequeteEvent TBVSkinTransfert::*origine, TRequeteEvent TBVSkinTransfert::*dest, bool d) {
    return [this, origine, dest, d](QWidget*, TListCoord c) {
      const TRequeteEvent& f = this->*(d ? dest : origine);
      return f ? f(this, c) : false;
    };
  };
  auto signal = [this](TSelectEvent TBVSkinTransfert::*origine, TSelectEvent TBVSkinTransfert::*dest, bool d) {
    return [this, origine, dest, d](QWidget*) {
      const TSelectEvent& f = this->*(d ? dest : origine);
      if (f) f(this);
    };
  };
  using T = TBVSkinTransfert;
  l->SurAccederAuPremier = requete(&T::SurAccederAuPremierOrigine, &T::SurAccederAuPremierDestination, destination);
  l->SurAvancer = requete(&T::SurAvancerOrigine, &T::SurAvancerDestination, destination);
  l->SurSauverPointeurs = signal(&T::SurSauverOrigine, &T::SurSauverDestination, destination);
  l->SurRestaurerPointeurs = signal(&T::SurRestaurerOrigine, &T::SurRestaurerDestination, destination);
  l->SurSuppression = signal(&T::SurSuppressionOrigine, &T::SurSuppressionDestination, destination);
  l->SurSelection = [this, destination](QWidget*) { SelectionChangee(destination); };
  l->SurAccederInfoFantome = [this, destination](QWidget*, int c, int r) {
    const TChaineEvent& f = destination ? SurAccederInfoFantomeDestination : SurAccederInfoFantomeOrigine;
    return f ? f(this, c, r) : QString();
  };
  l->OnDblClick = [this, destination](QWidget*) {
    if (!ValiderPassageSurDblClick) return;
    if (destination) PasserVersOrigine();
    else PasserVersDestination();
  };
}

bool TBVSkinTransfert::Ajouter(std::uint32_t element, bool versDestination) {
  if (!Modele.Ajouter(element, versDestination)) return false;
  EvaluerBoutons();
  (versDestination ? Destination : Origine)->Invalidate();
  return true;
}

std::vector<int> TBVSkinTransfert::LignesSelectionnees(const TBVSkinListe* l) const {
  std::vector<int> lignes;
  for (int i = 1; i <= l->NombreLignesSelectionnees(); ++i) lignes.push_back(static_cast<int>(l->LigneSelectionnee(i)));
  return lignes;
}

transfert::TElements TBVSkinTransfert::Selection(const TBVSkinListe* l, bool destination) const {
  transfert::TElements e;
  for (int ligne : LignesSelectionnees(l))
    if (ligne >= 1 && static_cast<std::uint32_t>(ligne) <= (destination ? Modele.Destination : Modele.Origine).Nombre())
      e.push_back(Modele.ElementDeLigne(destination, ligne));
  return e;
}

void TBVSkinTransfert::Selectionner(TBVSkinListe* l, bool destination, const transfert::TElements& elements) {
  l->ViderSelection();
  for (std::uint32_t e : elements)
    if (const int ligne = Modele.LigneDeElement(destination, e); ligne > 0) l->SelectionnerLigne(ligne);
  l->Invalidate();
}

void TBVSkinTransfert::PasserVersDestination() { Passer(true, false); }
void TBVSkinTransfert::PasserVersOrigine() { Passer(false, false); }
void TBVSkinTransfert::PasserTous() { Passer(true, true); }
void TBVSkinTransfert::PasserAucun() { Passer(false, true); }

void TBVSkinTransfert::Passer(bool versDestination, bool tous) {
  const bool depuisDestination = !versDestination;
  TBVSkinListe* source = versDestination ? Origine : Destination;
  TBVSkinListe* cible = versDestination ? Destination : Origine;
  transfert::TDemandePassage d;
  d.SelectionSource = Selection(source, depuisDestination);
  d.SelectionCible = Selection(cible, versDestination);
  d.Elements = tous ? Modele.Elements(depuisDestination) : d.SelectionSource;
  if (tous && versDestination && d.Elements.empty()) return;
  d.GarderSelectionCible = tous;
  // "Aucun" does not look at the permission: its button is disabled without it.
  d.Autorise = versDestination || tous || EnleverAutorise;
  transfert::TRequetePassage passage;
  if (SurRequetePassage) passage = [this](std::uint32_t e) { return SurRequetePassage(this, e); };
  transfert::TRequeteTransfert requete;
  if (SurRequeteTransfert) requete = [this](std::uint32_t n, std::uint32_t a) { return SurRequeteTransfert(this, n, a); };
  const transfert::TResultatPassage r = Modele.Passer(d, versDestination, passage, requete);
  if (r.Effectue) {
    EnMiseAJour = true;
    Selectionner(cible, versDestination, r.SelectionCible);
    EnMiseAJour = false;
    const TPassageEvent& apres = versDestination ? SurPassageVersDestination : SurPassageVersOrigine;
    if (apres) {
      TypeTableauIndices elements;
      for (std::uint32_t e : r.Acceptes) elements.Ajouter(e);
      apres(this, elements);
    }
    Selectionner(source, depuisDestination, r.SelectionSource);
  }
  EvaluerBoutons();
  if (OnListeChange) OnListeChange(this);
}

void TBVSkinTransfert::Monter() { Reordonner(true); }
void TBVSkinTransfert::Descendre() { Reordonner(false); }

void TBVSkinTransfert::Reordonner(bool haut) {
  const std::vector<int> lignes = LignesSelectionnees(Destination);
  if (lignes.size() != 1) return;
  const int ligne = lignes.front();
  std::uint32_t dessus = 0, dessous = 0;
  if (!(haut ? Modele.Monter(ligne, dessus, dessous) : Modele.Descendre(ligne, dessus, dessous))) return;
  Destination->ViderSelection();
  Destination->SelectionnerLigne(haut ? ligne - 1 : ligne + 1);
  Destination->Invalidate();
  const TTriEvent& f = haut ? OnClicUp : OnClicDown;
  if (f) f(this, dessus, dessous);
  EvaluerBoutons();
  if (OnListeChange) OnListeChange(this);
}

void TBVSkinTransfert::SelectionChangee(bool destination) {
  if (EnMiseAJour) return;
  TBVSkinListe* autre = destination ? Origine : Destination;
  if (autre->NombreLignesSelectionnees() > 0) {
    autre->ViderSelection();
    autre->Invalidate();
  }
  EvaluerBoutons();
  const TSelectEvent& f = destination ? SurSelectionDestination : SurSelectionOrigine;
  if (f) f(this);
}

void TBVSkinTransfert::Vider() {
  Modele.Origine.Liberer();
  Modele.Destination.Liberer();
  EvaluerBoutons();
}

void TBVSkinTransfert::EvaluerBoutons() {
  Origine->SetRowCount(1 + static_cast<int>(Modele.Origine.Nombre()));
  Destination->SetRowCount(1 + static_cast<int>(Modele.Destination.Nombre()));
  transfert::TRequetePassage passage;
  if (SurRequetePassage) passage = [this](std::uint32_t e) { return SurRequetePassage(this, e); };
  transfert::TRequeteAutoriser haut, bas;
  if (SurAutoriserBoutonHaut) haut = [this] { return SurAutoriserBoutonHaut(this); };
  if (SurAutoriserBoutonBas) bas = [this] { return SurAutoriserBoutonBas(this); };
  const transfert::TEtatBoutons b = Modele.EtatBoutons(LignesSelectionnees(Origine), LignesSelectionnees(Destination),
                                                        EnleverAutorise, HautBasVisibles, passage, haut, bas);
  BtnAjouter->SetEnabled(b.Ajouter);
  BtnEnlever->SetEnabled(b.Enlever);
  BtnTous->SetEnabled(b.Tous);
  BtnAucun->SetEnabled(b.Aucun);
  if (BtnHaut) BtnHaut->setEnabled(b.Haut);
  if (BtnBas) BtnBas->setEnabled(b.Bas);
}

void TBVSkinTransfert::SetPanelUpDownVisible(bool v) {
  if (v == HautBasVisibles) return;
  HautBasVisibles = v;
  if (v) {
    BtnHaut = Destination->AjouterBouton(true, 0);
    BtnBas = Destination->AjouterBouton(true, 1);
    BtnHaut->OnClick = [this] { Monter(); };
    BtnBas->OnClick = [this] { Descendre(); };
    DonnerImages();
  } else {
    Destination->RetirerBouton(true, BtnHaut);
    Destination->RetirerBouton(true, BtnBas);
    BtnHaut = BtnBas = nullptr;
  }
  EvaluerBoutons();
}

void TBVSkinTransfert::DonnerImages() {
  if (!BtnHaut) return;
  QImage haut = ImageHaut, bas = ImageBas;
  if (TBVbsSkinData* d = GetBVSkinData())
    TBVbsSkinData::RecolorerImages({&haut, &bas}, JeuCouleursPredefini(3), false, d->SkinJeuxCouleurs());
  BtnHaut->SetImage(&haut, true);
  BtnBas->SetImage(&bas, true);
}

void TBVSkinTransfert::AppliquerSkin(TBVbsSkinData* donnees) {
  TBVSkinPanel::AppliquerSkin(donnees);
  if (donnees) DonnerImages();
}

bool TBVSkinTransfert::BtnAjouterVisible() const { return !BtnAjouter->isHidden(); }
void TBVSkinTransfert::SetBtnAjouterVisible(bool v) { BtnAjouter->setVisible(v); }
bool TBVSkinTransfert::BtnEnleverVisible() const { return !BtnEnlever->isHidden(); }
void TBVSkinTransfert::SetBtnEnleverVisible(bool v) { BtnEnlever->setVisible(v); }
bool TBVSkinTransfert::BtnTousVisible() const { return !BtnTous->isHidden(); }
void TBVSkinTransfert::SetBtnTousVisible(bool v) { BtnTous->setVisible(v); }
bool TBVSkinTransfert::BtnAucunVisible() const { return !BtnAucun->isHidden(); }
void TBVSkinTransfert::SetBtnAucunVisible(bool v) { BtnAucun->setVisible(v); }

QString TBVSkinTransfert::BtnAjouterCaption() const { return BtnAjouter->Caption(); }
void TBVSkinTransfert::SetBtnAjouterCaption(const QString& c) {
  if (c != BtnAjouter->Caption()) BtnAjouter->SetCaption(c);
}
QString TBVSkinTransfert::BtnEnleverCaption() const { return BtnEnlever->Caption(); }
void TBVSkinTransfert::SetBtnEnleverCaption(const QString& c) {
  if (c != BtnEnlever->Caption()) BtnEnlever->SetCaption(c);
}
QString TBVSkinTransfert::BtnTousCaption() const { return BtnTous->Caption(); }
void TBVSkinTransfert::SetBtnTousCaption(const QString& c) {
  if (c != BtnTous->Caption()) BtnTous->SetCaption(c);
}
QString TBVSkinTransfert::BtnAucunCaption() const { return BtnAucun->Caption(); }
void TBVSkinTransfert::SetBtnAucunCaption(const QString& c) {
  if (c != BtnAucun->Caption()) BtnAucun->SetCaption(c);
}

QFont TBVSkinTransfert::FontOrigine() const { return Origine->font(); }
void TBVSkinTransfert::SetFontOrigine(const QFont& f) {
  if (f != Origine->font()) Origine->setFont(f);
}
QFont TBVSkinTransfert::FontDestination() const { return Destination->font(); }
void TBVSkinTransfert::SetFontDestination(const QFont& f) {
  if (f != Destination->font()) Destination->setFont(f);
}

void TBVSkinTransfert::SetBtnEnleverAutorise(bool v) {
  if (v == EnleverAutorise) return;
  EnleverAutorise = v;
  EvaluerBoutons();
}

void TBVSkinTransfert::SetFenetreOrigineWidth(int v) {
  if (!transfert::LargeurOrigineAcceptee(LargeurOrigine, v, width())) return;
  LargeurOrigine = v;
  CoteOrigine->resize(v, CoteOrigine->height());
  Origine->resize(v, Origine->height());
  Disposer();
}

void TBVSkinTransfert::resizeEvent(QResizeEvent* e) {
  TBVSkinPanel::resizeEvent(e);
  if (PremiereDisposition) {
    PremiereDisposition = false;
    if (LargeurOrigine == transfert::LargeurOrigineCreation) {
      LargeurOrigine = transfert::LargeurOrigineInitiale(ZoneEnfants().Largeur());
      CoteOrigine->resize(LargeurOrigine, CoteOrigine->height());
    }
  }
  Disposer();
}

void TBVSkinTransfert::Disposer() {
  const TRect z = ZoneEnfants();
  Realigner();
  if (AvecRetaillage) {
    // The list fills its side; its one column takes the list's width less its bar and border.
    for (TBVSkinPanel* cote : {CoteOrigine, CoteDestination}) {
      TBVSkinListe* l = cote == CoteOrigine ? Origine : Destination;
      const int largeur = cote->width();
      if (l->width() != largeur) l->resize(largeur, l->height());
      l->SetLargeurColonneGrille(0, std::max(0, DisposerSkinListe(largeur, l->height(), false, true, false).Liste.Largeur()));
    }
  }
  const std::vector<int> hauts = transfert::HautsBoutons(z.Hauteur());
  TBVbsSkinButton* boutons[4] = {BtnAjouter, BtnEnlever, BtnTous, BtnAucun};
  for (int i = 0; i < 4; ++i) boutons[i]->move(2, hauts[static_cast<std::size_t>(i)]);
}

}  // namespace brevanor
