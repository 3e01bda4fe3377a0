// The councils of a participant still to place, and "Tout placer".
#include "meetings/ui/councils/FicheListeConseilNonPlace.h"

#include <QEvent>
#include <algorithm>

#include "app/application/ApplicationClientServeur.h"
#include "engine/constraints/councils/CalculConseils.h"
#include "kernel/Traduire.h"
#include "meetings/ui/councils/FicheListeSessionsEtConseils.h"
#include "meetings/ui/councils/PeintresListesSessions.h"
#include "meetings/ui/councils/models/ListeSessionsConseil.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "ui/displays/BasesProgramme.h"
#include "ui/displays/InterfaceursFicheZOK.h"
#include "ui/engine/FicheCalculConseils.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "meetings/councils/OccupationConseils.h"
#include "ui/kit/controls/PagesSkin.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/PatienceSkin.h"

namespace brevanor {

namespace {

// The unfolded page is 200 pixels high and each button 25; Heberger, Disposer and the constructor
// share these values, so the page and its content stay in step.
constexpr int flnHauteurHote = 200, flnHauteurBoutons = 25;

// Whether the page was left unfolded, kept between uses.
bool flnDeploye = true;

// The columns: the councils list's class, state, duration, president and room.
const TColonneListeConseils flnColonnes[] = {
    {"2", 1, "FicListeSessionEtConseilHintClasseDuCoursConseil", "FicListeSessionEtConseilTitreClasse", false},
    {"3", 30, "FicListeSessionEtConseilHintEtatDuCoursConseil", "", false},
    {"6", 42, "FicListeSessionEtConseilHintDureeConseil", "WinAffParticipantConseilTitreDureeDuCours", true},
    {"8", 1, "FicListeSessionEtConseilHintPresidentConseil", "FicListeSessionEtConseilTitrePresident", false},
    {"9", 60, "FicListeSessionEtConseilHintSalleConseil", "FicListeSessionEtConseilTitreSalle", false},
};
constexpr int flnNombreColonnes = 5;

QString flnTexte(const std::string& t) { return QString::fromStdString(t); }

// Bridges the placement run to the program: leave to start, suspension of tasks and waiting go to
// one TOperationProgramme, kept for the object's life, while the calculation and the refresh are
// done here.
class TServicesToutPlacerProgramme : public IServicesToutPlacer {
 public:
  TServicesToutPlacerProgramme(TNetBase* base, IServicesSessionsConseil& services) : Base(base), Services(services) {}
  bool PeutDemarrer() override { return Operation.PeutDemarrer(); }
  void SuspendreTachesAutomatiques(bool suspendre) override { Operation.SuspendreTachesAutomatiques(suspendre); }
  void Attente(bool montree, const std::string& texte) override { Operation.Attente(montree, texte); }
  // With no base, no context or no sources it returns without placing anything and without an
  // error. The sources are declared before the calculation built from them, so they are destroyed
  // after it.
  void Calculer(std::uint32_t session, IAvancementConseils& avancement) override {
    if (Base == nullptr || Base->Contexte() == nullptr) return;
    const std::unique_ptr<ISourcesCalculConseils> sources = SourcesCalculConseils(*Base->Contexte(), Base->GetNumero());
    if (!sources) return;
    TCalculConseils calcul(sources->Cours(), sources->Conseils(), sources->Niveaux(), Base->Contexte());
    calcul.DefinirSession(session);
    calcul.PlacerConseils(&avancement);
  }
  // The planning is rebuilt if its interfacer and its window are found; the current list is
  // refreshed in either case.
  void Actualiser() override {
    TInterfaceurAffPlanningConseil* i = nullptr;
    if (TrouverInterfaceurAffPlanningConseil(i) && i != nullptr)
      if (TRef<IFicheAffPlanningConseil> f = i->Fiche()) f->ForcerReconstruction();
    Services.ActualiserListeCourante();
  }
  void TraiterMessages() override { Services.TraiterMessagesEnAttente(); }

 private:
  TNetBase* Base;
  IServicesSessionsConseil& Services;
  TOperationProgramme Operation;
};

}  // namespace

// The services are kept by reference and the base by pointer, so both must outlive the returned
// object.
std::unique_ptr<IServicesToutPlacer> CreerServicesToutPlacerProgramme(TNetBase* base, IServicesSessionsConseil& services) {
  return std::make_unique<TServicesToutPlacerProgramme>(base, services);
}

// Each control is created inside the one before it in the tree, page, tab, then list and panel,
// then buttons, so the members' declaration order must keep parents ahead of their children.
TFicheListeConseilNonPlace::TFicheListeConseilNonPlace(TNetBase* base, IServicesSessionsConseil* services,
                                                       QWidget* parent)
    : TCustomFicheListe(parent),
      PageConseilsNonPlaces(new TBVbsSkinPageControlPopup(this)),
      TabConseilsNonPlaces(new TBVbsSkinTabSheet(PageConseilsNonPlaces)),
      ListeConseils(new TBVSkinListe(TabConseilsNonPlaces)),
      PanelBouton(new TBVSkinPanel(TabConseilsNonPlaces)),
      BtnArreter(new TBVbsSkinButton(PanelBouton)),
      BtnCalculer(new TBVbsSkinButton(PanelBouton)),
      Base(base) {
  // Without given services the window makes and owns its own. This is settled first because the
  // text model and the placement services below are both built on the result.
  if (services == nullptr) {
    ServicesKit = CreerServicesSessionsConseilKit(base);
    services = ServicesKit.get();
  }
  Services = services;
  Textes = std::make_unique<TModeleListeSessionsConseil>(base, services);
  ServicesPlacement = CreerServicesToutPlacerProgramme(base, *services);
  // The owner's reference: the list display's references never free the window.
  (void)_AddRef();
  PanelBouton->BevelOuter = bvNone;
  // The tab's content has no Qt layout: its resize events, caught in eventFilter, are what call
  // Disposer again.
  TabConseilsNonPlaces->installEventFilter(this);
  PageConseilsNonPlaces->SetHauteurDeployee(flnHauteurHote);
  // Remembers the fold for the next refresh, lets the host use the new HauteurPage, then lays out
  // the content at its new size.
  PageConseilsNonPlaces->SurDeploiement = [this](QWidget*) {
    flnDeploye = PageConseilsNonPlaces->Deploye();
    if (SurHauteurPage) SurHauteurPage();
    Disposer();
  };
  BtnArreter->SetCaption(flnTexte("&Arrêter"));
  BtnCalculer->SetCaption(flnTexte("&Tout placer"));
  BtnArreter->OnClick = [this](QWidget*) { Arreter(); };
  BtnCalculer->OnClick = [this](QWidget*) { Calculer(); };
  TBVSkinListe& l = *ListeConseils;
  if (TZoKStringList* interne = l.ListeInterne()) interne->SetDefaultRowHeight(19);
  l.SurAccederAuPremier = [](QWidget*, TListCoord) { return true; };
  l.SurAvancer = [](QWidget*, TListCoord) { return true; };
  l.SurSelection = [this](QWidget*) {
    // Selected rows are counted from 1 below the fixed rows.
    const int rang = ListeConseils->NombreLignesSelectionnees() > 0 ? static_cast<int>(ListeConseils->LigneSelectionnee(1)) - 1
                                                                    : -1;
    // A rank outside the list gives council 0, which is still passed on, so a cleared selection is
    // reported too. With one fixed row, selected row 1 gives rank 0, the first council.
    const std::uint32_t conseil =
        rang >= 0 && rang < static_cast<int>(ConseilsListes.size()) ? ConseilsListes[static_cast<std::size_t>(rang)] : 0;
    if (MontrerConseil) MontrerConseil(conseil);
  };
  DefinirColonnes();
  BtnArreter->setEnabled(false);
  PageConseilsNonPlaces->FinChargement();
  resize(373, flnHauteurHote);
  PageConseilsNonPlaces->setGeometry(0, 0, 373, flnHauteurHote);
  Actualiser();
}

// Withdraws the registration, so that the selections table does not keep naming a window that is
// gone.
TFicheListeConseilNonPlace::~TFicheListeConseilNonPlace() { Inscrire(false); }

// Leaving puts back the genre's default list only if this window is still the current one;
// otherwise it would evict a list that registered in the meantime. Without a kit context there is
// no table to change.
void TFicheListeConseilNonPlace::Inscrire(bool hote) {
  if (ContexteKit() == nullptr) return;
  TypeInfosListe& infos = SelectionsParGenre()[GenreSelectionConseils];
  if (hote) {
    infos.ListeCourante = ReferenceListe(this);
  } else if (infos.ListeCourante.get() == static_cast<IAffichageListe*>(this)) {
    infos.ListeCourante = infos.ListeParDefaut;
  }
}

// The event is observed, not consumed: it still goes on to the base class.
bool TFicheListeConseilNonPlace::eventFilter(QObject* objet, QEvent* evenement) {
  if (objet == TabConseilsNonPlaces && evenement->type() == QEvent::Resize) Disposer();
  return TCustomFicheListe::eventFilter(objet, evenement);
}

// Folded, 10 pixels are added to what the page asks for: a need of 24 gives 34.
int TFicheListeConseilNonPlace::HauteurPage() const {
  return PageConseilsNonPlaces->HauteurNecessaire() + (PageConseilsNonPlaces->Deploye() ? 0 : 10);
}

// The highlighted rows play no part here: the councils come from the base's council occupation and
// are appended to what the array already holds.
void TFicheListeConseilNonPlace::LireSelection(TypeTableauIndices& elements) {
  if (Base == nullptr || Base->Contexte() == nullptr) return;
  for (const std::uint32_t k : OccupationConseilsDeBase(*Base->Contexte(), Base->GetNumero()).Conseils())
    elements.AjouterALaFin(k);
}

// Councils that are not listed are passed over. The break stops at the first match, so a council
// given twice selects its row once. Index 0 is row 1 under the single title row.
void TFicheListeConseilNonPlace::AppliquerSelection(const TypeTableauIndices& elements) {
  ListeConseils->ViderSelection();
  for (std::size_t i = 0; i < ConseilsListes.size(); ++i)
    for (std::uint32_t k = 0; k < elements.Nombre(); ++k)
      if (elements.Elements()[k] == ConseilsListes[i]) {
        ListeConseils->SelectionnerLigne(static_cast<int>(i) + ListeConseils->FixedRows());
        break;
      }
  ListeConseils->Invalidate();
}

// The base class goes first, and the count returned is that of the whole array, not just of the
// councils added here.
int TFicheListeConseilNonPlace::TousLesElements(TypeTableauIndices& elements) {
  TCustomFicheListe::TousLesElements(elements);
  for (const std::uint32_t k : ConseilsListes) elements.AjouterALaFin(k);
  return static_cast<int>(elements.Nombre());
}

// Rebuilds the columns from nothing, with the list hidden meanwhile. It may be called again at
// will, since the old columns are removed first. The painters capture the column's name pointer,
// which points to a literal of the static table and so stays valid.
void TFicheListeConseilNonPlace::DefinirColonnes() {
  TBVSkinListe& l = *ListeConseils;
  l.hide();
  l.SupprimerColonnes();
  l.SetFixedRows(1);
  l.SetZoKOptions(TZoKOptions{});
  const TPeintreCellule titre = [this](TZoKCustomList*, int c, int r, TListZoKDrawState, TRect& rect) {
    PeindreTitreListeSessions(ListeConseils, flnColonnes, flnNombreColonnes, c, r, rect);
  };
  for (const TColonneListeConseils& c : flnColonnes) {
    const char* nom = c.Nom;
    l.AjouterColonne(nom, c.Largeur, {}, {},
                     [this, nom](TZoKCustomList*, int, int r, TListZoKDrawState, TRect& rect) {
                       const int rang = r - ListeConseils->FixedRows();
                       const TColonneListeConseils* colonne = ColonneNommee(flnColonnes, flnNombreColonnes, nom);
                       // A row without a council, above or past the listed ones, is left unpainted
                       // instead of being read out of range.
                       if (rang < 0 || rang >= static_cast<int>(ConseilsListes.size()) || colonne == nullptr) return;
                       PeindreTexteListeSessions(ListeConseils, *colonne,
                                                 Textes->TexteConseil(ConseilsListes[static_cast<std::size_t>(rang)], nom),
                                                 rect);
                     },
                     {}, titre);
  }
  l.show();
}

// Lends the page to a host or takes it back. On return it becomes this window's child again; left
// in the host, Qt would delete it along with that host while the members here still point to it.
void TFicheListeConseilNonPlace::Heberger(QWidget* hote) {
  BtnArreter->setEnabled(false);
  if (hote == nullptr) {
    Inscrire(false);
    PageConseilsNonPlaces->hide();
    PageConseilsNonPlaces->setParent(this);
    return;
  }
  DefinirColonnes();
  PageConseilsNonPlaces->SetHauteurDeployee(flnHauteurHote);
  PageConseilsNonPlaces->setParent(hote);
  // The page sits at the host's bottom: in a host 500 high its top is at 300, and in one shorter
  // than 200 it stays at 0.
  PageConseilsNonPlaces->setGeometry(0, std::max(0, hote->height() - flnHauteurHote), hote->width(), flnHauteurHote);
  PageConseilsNonPlaces->show();
  Inscrire(true);
  Actualiser();
}

void TFicheListeConseilNonPlace::DefinirParticipant(std::uint8_t genre, std::uint32_t numero) {
  Participant = {genre, numero};
  Actualiser();
}

// The same session again costs nothing, whereas DefinirParticipant collects the councils again
// even for an unchanged participant.
void TFicheListeConseilNonPlace::ChangerSession(std::uint32_t session) {
  if (session == SessionListe) return;
  SessionListe = session;
  Actualiser();
}

// The councils are replaced before the rows are counted, because the painters and the selection
// handler index ConseilsListes by row. The former selection is dropped, as its rows may now stand
// for other councils.
void TFicheListeConseilNonPlace::Actualiser() {
  ConseilsListes = ConseilsNonPlacesParticipant(Base, SessionListe, Participant);
  ListeConseils->ViderSelection();
  ListeConseils->InitialiserLignes(static_cast<int>(ConseilsListes.size()), 2, 0);
  TabConseilsNonPlaces->SetCaption(flnTexte(TitreConseilsNonPlaces(ConseilsListes.size())));
  ListeConseils->setEnabled(!ConseilsListes.empty());
  // With councils the page is enabled and unfolded as it was left; without, disabled and folded.
  TabConseilsNonPlaces->setEnabled(!ConseilsListes.empty());
  PageConseilsNonPlaces->Deployer(!ConseilsListes.empty() && flnDeploye);
  PageConseilsNonPlaces->ActiverBouton();
  if (SurHauteurPage) SurHauteurPage();
  ListeConseils->Invalidate();
  Boutons();
  Disposer();
}

// Placing needs councils to place, no run that forbids it and a base open for changes; stopping
// depends on the run alone.
void TFicheListeConseilNonPlace::Boutons() {
  BtnCalculer->setEnabled(ToutPlacer.PeutCalculer(ConseilsListes.size()) && !Services->Consultation());
  BtnArreter->setEnabled(ToutPlacer.PeutArreter());
}

// Runs the placement through a local relay that passes each request to ServicesPlacement and keeps
// the buttons in step with the run. The relay lives on the stack, for the length of Executer.
void TFicheListeConseilNonPlace::Calculer() {
  if (!ServicesPlacement || ConseilsListes.empty()) return;
  struct TBoutons : IServicesToutPlacer {
    TFicheListeConseilNonPlace& F;
    explicit TBoutons(TFicheListeConseilNonPlace& f) : F(f) {}
    bool PeutDemarrer() override { return F.ServicesPlacement->PeutDemarrer(); }
    void SuspendreTachesAutomatiques(bool s) override { F.ServicesPlacement->SuspendreTachesAutomatiques(s); }
    // The buttons are set again each time the waiting window is shown or hidden, since the run's
    // state decides which of them can be clicked.
    void Attente(bool montree, const std::string& t) override {
      F.Boutons();
      F.ServicesPlacement->Attente(montree, t);
    }
    void Calculer(std::uint32_t session, IAvancementConseils& a) override { F.ServicesPlacement->Calculer(session, a); }
    void Actualiser() override { F.ServicesPlacement->Actualiser(); }
    void TraiterMessages() override { F.ServicesPlacement->TraiterMessages(); }
  } relais(*this);
  try {
    (void)ToutPlacer.Executer(Base, SessionListe, ConseilsListes, relais);
  } catch (const std::exception& e) {
    // A failed run may have placed some councils already, so the list is collected again before
    // the message is shown.
    Actualiser();
    Services->Information(e.what());
    return;
  }
  Actualiser();
}

// Asks the run to stop and greys the button at once, without waiting for the run to end; the
// refresh that closes Calculer then sets both buttons from the run's state.
void TFicheListeConseilNonPlace::Arreter() {
  ToutPlacer.Arreter();
  BtnArreter->setEnabled(false);
}

// Works from the tab's present size, each dimension held at 0 or more for a tab smaller than its
// content. In a tab 373 by 170 the buttons start at 141 and the list is 369 by 135.
void TFicheListeConseilNonPlace::Disposer() {
  const int w = TabConseilsNonPlaces->width(), h = TabConseilsNonPlaces->height();
  const int yb = std::max(0, h - flnHauteurBoutons - 4);
  ListeConseils->setGeometry(2, 2, std::max(0, w - 4), std::max(0, yb - 6));
  PanelBouton->setGeometry(2, yb, std::max(0, w - 4), flnHauteurBoutons);
  const int pw = PanelBouton->width(), b = 90;
  // Buttons are set from the right: in a panel 369 wide "Tout placer" starts at 273 and "Arrêter"
  // at 177, which leaves 6 pixels between them.
  BtnCalculer->setGeometry(std::max(0, pw - 6 - b), 0, b, flnHauteurBoutons);
  BtnArreter->setGeometry(std::max(0, pw - 12 - 2 * b), 0, b, flnHauteurBoutons);
  // "Classe" and "President" share the spare width.
  TBVSkinListe& l = *ListeConseils;
  if (l.NumeroColonne("2") >= 0 && l.NumeroColonne("8") >= 0) {
    // Both columns shrink to 1 first, so that the width needed counts the other columns and not
    // the shares of an earlier layout. A spare width of 101 then gives 51 and 52, the odd pixel
    // going to the second.
    l.SetLargeurColonneNommee("2", 1);
    l.SetLargeurColonneNommee("8", 1);
    const int libre = std::max(0, l.width() - l.LargeurNecessaire());
    l.SetLargeurColonneNommee("2", 1 + libre / 2);
    l.SetLargeurColonneNommee("8", 1 + libre - libre / 2);
  }
}

}  // namespace brevanor
