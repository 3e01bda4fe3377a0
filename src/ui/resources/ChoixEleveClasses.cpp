#include "ui/resources/ChoixEleveClasses.h"

#include <QScrollBar>

#include "kernel/Traduire.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/SaisiesStd.h"

namespace brevanor {

namespace {

QString traduit(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }

TBVbsSkinData* skinChoix() {
  return ContexteKit() && EtatAffichages().Application ? EtatAffichages().Application->SkinPrincipale() : nullptr;
}

TBVCustomFrame* cadreChoixEleve(QWidget* parent) { return CreerCadre<TZoKFicheChoixEleve>(parent); }

constexpr TBVBDBoutons validerAnnuler = BoutonBD(BVBOK) | BoutonBD(BVBCancel);

}  // namespace

TBoiteInfosEleve::TBoiteInfosEleve(QWidget* parent, std::size_t indice) : QWidget(parent), Indice(indice) {
  RadioBouton = new TBVSkinRadioButton(this);
  RadioBouton->setObjectName("RadioBouton");
  RadioBouton->setFont(PoliceKit("Arial", 9, true));
  RadioBouton->SetCoche(false);
  RadioBouton->OnClick = [this](QWidget*) { RadioBoutonClic(); };
  LibelleDate = new TBVLabel(this);
  LibelleDate->setObjectName("LibelleDate");
  LibelleDate->setFont(PoliceKit("Arial", 8));
  LibelleDate->hide();
  hide();
}

void TBoiteInfosEleve::RadioBoutonClic() {
  if (SurClic) SurClic(this);
}

TZoKFicheChoixEleve::TZoKFicheChoixEleve(QWidget* parent) : TBVSkinFrame(parent) {}

bool TZoKFicheChoixEleve::ChargerRessource() {
  resize(LargeurClient, HauteurHaut + HauteurNouveau);
  PanelHaut = new TBVbsSkinPanel(this);
  PanelHaut->setObjectName("PanelHaut");
  LibelleHaut = new TBVLabel(PanelHaut);
  LibelleHaut->SetCaption(traduit("FicheZOK_ListeChoixElevesCochez"));
  ScrollBoxInfos = new TBVbsSkinScrollBox(this);
  ScrollBoxInfos->setObjectName("ScrollBoxInfos");
  ScrollBoxInfos->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ScrollBoxInfos->setFrameShape(QFrame::NoFrame);
  ContenuInfos = new QWidget;
  ContenuInfos->setAutoFillBackground(false);
  ScrollBoxInfos->setWidget(ContenuInfos);
  ScrollBoxInfos->setWidgetResizable(false);
  PanelNouveauEleve = new TBVbsSkinPanel(this);
  PanelNouveauEleve->setObjectName("PanelNouveauEleve");
  RdBNouveauEleve = new TBVSkinRadioButton(PanelNouveauEleve);
  RdBNouveauEleve->setObjectName("RdBNouveauEleve");
  RdBNouveauEleve->setFont(PoliceKit("Arial", 9, true));
  RdBNouveauEleve->SetCaption(traduit("FicheZOK_ListeChoixElevesNouvelEleve"));
  RdBNouveauEleve->OnClick = [this](QWidget*) {
    Modele.Choisir(0);
    MettreAJourCoches();
  };
  return true;
}

void TZoKFicheChoixEleve::Remplir(TNetBase* base, const std::string& nom) {
  for (TBoiteInfosEleve* b : Boites) delete b;
  Boites.clear();
  Modele.NomCherche = nom;
  Modele.Remplir(base);
  for (std::size_t i = 0; i < Modele.Eleves.size(); ++i) {
    auto* b = new TBoiteInfosEleve(ContenuInfos, i);
    b->Tag = Modele.Eleves[i].Numero;
    // Outside text: its "&" shown as such.
    b->RadioBouton->SetCaption(QString::fromStdString(Modele.Legende(i)).replace('&', "&&"));
    if (const std::string date = Modele.TexteDate(i); !date.empty()) {
      b->LibelleDate->SetCaption(QString::fromStdString(date));
      b->LibelleDate->show();
    }
    b->SurClic = [this](TBoiteInfosEleve* boite) {
      Modele.Choisir(boite->Tag);
      MettreAJourCoches();
    };
    b->show();
    Boites.push_back(b);
  }
  int total = 0;
  (void)Modele.Disposer(LargeurClient, ScrollBoxInfos->verticalScrollBar()->sizeHint().width(), total);
  Hauteur = std::min(HauteurHaut + total + HauteurNouveau, HauteurMaximum());
  resize(LargeurClient, Hauteur);
  Disposer();
  MettreAJourCoches();
}

void TZoKFicheChoixEleve::MettreAJourCoches() {
  for (TBoiteInfosEleve* b : Boites) b->RadioBouton->SetCoche(b->Tag == Modele.EleveChoisi);
  RdBNouveauEleve->SetCoche(Modele.NouveauCoche());
}

void TZoKFicheChoixEleve::Disposer() {
  if (PanelHaut == nullptr) return;
  const int l = width();
  PanelHaut->setGeometry(0, 0, l, HauteurHaut);
  LibelleHaut->setGeometry(5, 5, l - 10, HauteurHaut - 10);
  PanelNouveauEleve->setGeometry(0, height() - HauteurNouveau, l, HauteurNouveau);
  RdBNouveauEleve->setGeometry(5, 5, l - 10, TModeleChoixEleve::HauteurLigne);
  ScrollBoxInfos->setGeometry(0, HauteurHaut, l, std::max(0, height() - HauteurHaut - HauteurNouveau));
  int total = 0;
  const std::vector<TPlaceBoiteEleve> places =
      Modele.Disposer(l, ScrollBoxInfos->verticalScrollBar()->sizeHint().width(), total);
  for (std::size_t i = 0; i < places.size() && i < Boites.size(); ++i) {
    const TPlaceBoiteEleve& p = places[i];
    TBoiteInfosEleve* b = Boites[i];
    b->setGeometry(0, p.Haut, p.Largeur, p.Hauteur);
    b->RadioBouton->setGeometry(2, 2, p.Largeur - 4, TModeleChoixEleve::HauteurLigne);
    b->LibelleDate->setGeometry(17, 22, p.Largeur - 4, TModeleChoixEleve::HauteurLigne);
  }
  ContenuInfos->resize(places.empty() ? l : places.front().Largeur, total);
  ScrollBoxInfos->setVerticalScrollBarPolicy(Boites.size() > TModeleChoixEleve::BoitesSansBarre
                                                 ? Qt::ScrollBarAlwaysOn
                                                 : Qt::ScrollBarAlwaysOff);
}

void TZoKFicheChoixEleve::resizeEvent(QResizeEvent* e) {
  TBVSkinFrame::resizeEvent(e);
  Disposer();
}

std::unique_ptr<TBVCustomBoiteDeDialogue> CreerChoixEleve(TNetBase* base, const std::string& nom) {
  TModeleChoixEleve essai;
  essai.NomCherche = nom;
  essai.Remplir(base);
  if (essai.Eleves.empty()) return nullptr;
  std::unique_ptr<TBVCustomBoiteDeDialogue> d(TBVCustomSkinBoiteDeDialogue::Creer(
      nullptr, skinChoix(), &cadreChoixEleve, traduit("FicheZOK_ListeChoixElevesTitreFrame"), validerAnnuler));
  if (TBVbsSkinButton* b = d->Bouton(BVBOK)) b->SetCaption(traduit("FicheZOK_ListeChoixElevesValider"));
  if (TBVbsSkinButton* b = d->Bouton(BVBCancel)) b->SetCaption(traduit("FicheZOK_ListeChoixElevesAnnuler"));
  auto* c = dynamic_cast<TZoKFicheChoixEleve*>(d->Cadre());
  if (c == nullptr) return nullptr;
  c->Remplir(base, nom);
  d->SetClientWidth(TZoKFicheChoixEleve::LargeurClient);
  d->SetClientHeight(c->HauteurSouhaitee());
  // Shown: the new student ticked.
  d->OnShow = [c] {
    c->Modele.Choisir(0);
    c->MettreAJourCoches();
  };
  return d;
}

std::int64_t ChoisirEleve(TNetBase* base, const std::string& nom) {
  const std::unique_ptr<TBVCustomBoiteDeDialogue> d = CreerChoixEleve(base, nom);
  if (d == nullptr) return 0;
  const int bouton = d->Executer();
  auto* c = dynamic_cast<TZoKFicheChoixEleve*>(d->Cadre());
  if (c == nullptr || ResultatDuBouton(d.get(), bouton) != ResultatDuBouton(d.get(), BVBOK)) return -1;
  return c->Modele.EleveChoisi;
}

// ---------------------------------------------------------------------------

TFrameSelection::TFrameSelection(TNetBase* base, bool avecVide, IServicesChoixClasses* services)
    : TBVDecoSelec(nullptr), Base(base), Modele(avecVide, services) {
  resize(Largeur, HauteurCadre);
  BVSkinCheckBoxUniquementExtraites = new TBVSkinCheckBox(this);
  BVSkinCheckBoxUniquementExtraites->setObjectName("BVSkinCheckBoxUniquementExtraites");
  BVSkinCheckBoxUniquementExtraites->SetCaption(traduit("FicheZOK_SelectionUniquementExtraites"));
  BVSkinCheckBoxUniquementExtraites->SetCoche(true);
  BVSkinCheckBoxUniquementExtraites->move(7, 3);
  BVSkinCheckBoxUniquementExtraites->resize(Largeur - 14, HauteurCadre - 6);
  BVSkinCheckBoxUniquementExtraites->OnClick = [this](QWidget*) { BVSkinCheckBoxUniquementExtraitesClick(); };
}

bool TFrameSelection::Valider(TBVSelec*, const std::vector<int>& selection) { return Modele.Valider(selection); }

bool TFrameSelection::Actualiser(TBVSelec*, std::vector<int>& selection, int, int& nombre) {
  nombre = Modele.Remplir(Base);
  selection.clear();
  return false;
}

void TFrameSelection::BVSkinCheckBoxUniquementExtraitesClick() {
  Modele.UniquementExtraites = BVSkinCheckBoxUniquementExtraites->Checked();
  ActualiserSelec(0);
}

bool ChoisirClasses(TNetBase* base, bool avecVide, bool plusieurs, std::vector<std::uint32_t>* numeros,
                    IServicesChoixClasses* services, const TLegendeChoixClasses& legende) {
  TFrameSelection cadre(base, avecVide, services);
  EnregistrerConstructeurFenetreArrondie(TBVSelecAvecHandlers::Classe, [](TBVCustomFormArrondie*) {});
  std::unique_ptr<TBVSelecAvecHandlers> s(CreerSelec<TBVSelecAvecHandlers>(
      nullptr, legende.Titre.isEmpty() ? traduit("FicheZOK_SelectionClasseTitre") : legende.Titre, skinChoix(), TRect{}));
  if (!legende.Fermer.isEmpty() && s->BoutonFermer != nullptr) s->BoutonFermer->SetCaption(legende.Fermer);
  s->SurTexte = [&cadre](TBVSelec*, int, int item, int&, QFont&) {
    return QString::fromStdString(cadre.Modele.TexteLigne(item));
  };
  const TOptionsSelec options = OSResterOuvert | OSModal | (plusieurs ? OSMultiSelection : 0);
  const int resultat = cadre.Executer(s.get(), options, false);
  if (numeros != nullptr) *numeros = cadre.Modele.Resultat;
  return resultat == 1;
}

}  // namespace brevanor
