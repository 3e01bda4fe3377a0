/*
 * Shows the council sessions above the councils of the current session and carries edits from both
 * lists to a shared model, TModeleListeSessionsConseil. The model reaches messages, dialogs and
 * refreshes through an IServicesSessionsConseil, for which a kit adapter is defined here.
 * Selecting a session updates the model first, then ChangementSession refills the councils, the
 * buttons and the block of councils not placed, and Disposer lays everything out. Actualiser is
 * the full refresh and ends in that same path. Installer and Detacher form a pair around a host
 * widget, and the functions at the end register the class and its hooks, then take them away.
 */
#include "meetings/ui/councils/FicheListeSessionsEtConseils.h"

#include "meetings/ui/councils/FicheAffichageBilanSession.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPainter>
#include <stdexcept>

#include "app/application/ApplicationClientServeur.h"
#include "app/application/menus/EtatMenusBase.h"
#include "core/objects/Format.h"
#include "kernel/Traduire.h"
#include "meetings/ui/councils/ActionsListeConseils.h"
#include "meetings/ui/councils/DialoguesPeriodesSession.h"
#include "meetings/ui/councils/FicheCompositionConseil.h"
#include "meetings/ui/councils/FicheConseils.h"
#include "meetings/ui/councils/FicheDupliquerSessionConseil.h"
#include "meetings/ui/councils/FicheIdentificationResponsable.h"
#include "ui/sheets/students/models/ServicesFichesResponsables.h"
#include "meetings/ui/councils/FicheSession.h"
#include "meetings/ui/councils/PeintresListesSessions.h"
#include "ui/kit/controls/PagesSkin.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "meetings/ui/councils/FicheListeConseilNonPlace.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/SaisieDateRectangle.h"
#include "model/orders/ResultatParCode.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/Messages.h"
#include "ui/parameters/FicheParamPrefGenerales.h"
#include "ui/resources/AffichageCoursFiches.h"
#include "ui/displays/FichesCoursProgramme.h"
#include "ui/kit/windows/Patience.h"
#include "model/timetable/ServicesFicheCours.h"
#include "netbase/NetBase.h"
#include "netbase/ContexteApplication.h"
#include "ui/resources/ModificationsListes.h"
#include "ui/displays/BasesProgramme.h"

namespace brevanor {

namespace {

// Key under which the class is registered and later removed, so both calls must use this same
// constant.
constexpr const char* flsClasse = "TFicheListeSessionsEtConseils";
// Pixels used by Disposer: the vertical gap between blocks and the height of the button row.
constexpr int flsEcart = 5, flsHauteurBoutons = 25;

QString flsTexte(const std::string& t) { return QString::fromStdString(t); }

// Adapter that answers the model's requests with the kit's dialogs, selections and refreshes. It
// keeps the base pointer without owning it, so the base must outlive the adapter.
class TServicesSessionsConseilKit : public IServicesSessionsConseil {
 public:
  explicit TServicesSessionsConseilKit(TNetBase* base) : Base(base) {}
  bool Consultation() override { return Kit.ConsultationSeule(); }
  bool Question(const std::string& texte) override { return Kit.Question(texte, true); }
  void Information(const std::string& texte) override { AfficherMessage(false, texte, {}, 0, MDBOk); }
  void Bip() override { QApplication::beep(); }
  void SignalerModification() override { SignalerModificationBaseCourante(); }
  void ActualiserAffichages() override { Kit.ActualiserListe(1); }
  void SelectionnerSessions(const std::vector<std::uint32_t>& sessions) override {
    Kit.RemplacerSelection(GenreSessionsConseil, sessions);
  }
  // An empty onglet asks about the work group alone; otherwise group, tab and display are compared
  // together. Without a kit context or work groups the answer is false, so callers need no check
  // of their own.
  bool EstAffichageCourant(std::string_view groupe, std::string_view onglet, std::string_view affichage) override {
    TGroupesDeTravailApp* g = ContexteKit() != nullptr ? EtatAffichages().Groupes : nullptr;
    if (g == nullptr) return false;
    if (onglet.empty()) return g->EstGroupeDeTravailCourant(std::string(groupe));
    return g->EstAffichageCourant(std::string(groupe), std::string(onglet), std::string(affichage));
  }
  void ActualiserListeCourante() override { Kit.ActualiserListe(0); }
  // The list's elements are numbered from 1 to GetNombreElements() inclusive, unlike the vector
  // returned. With no course sheet open the result is empty.
  std::vector<std::uint32_t> CoursFicheCours() override {
    std::vector<std::uint32_t> cours;
    if (TContexteFichesCours* f = ContexteFichesCours(); f != nullptr && f->FicheGlobale != nullptr)
      for (std::int32_t i = 1; i <= f->FicheGlobale->Cours.GetNombreElements(); ++i)
        cours.push_back(f->FicheGlobale->Cours.Element(i));
    return cours;
  }
  // The course is withdrawn over the whole year's domain, not just the displayed weeks. Nothing
  // happens when there is no course sheet context.
  void RetirerCoursFicheCours(std::uint32_t cours) override {
    if (TContexteFichesCours* f = ContexteFichesCours())
      f->GetAffichages().RetirerCoursFicheCours(cours, true, TypeDomaineHebdomadaire::AnneeEntiere());
  }
  // Base, its context and the sheet service are tested in turn, and the request is dropped when
  // one of them is null.
  void AjouterCoursFicheCours(std::uint32_t cours) override {
    if (Base != nullptr && Base->Contexte() != nullptr)
      if (IServicesFicheCours* f = ServicesFicheCours(*Base->Contexte(), Base->GetNumero()))
        f->AjouterCoursFicheCours(cours);
  }
  // The namespace qualifier is required: an unqualified call would find this method itself and
  // recurse without end.
  void TraiterMessagesEnAttente() override { brevanor::TraiterMessagesEnAttente(); }
  bool DupliquerSession(std::uint32_t session) override { return DupliquerSessionAvecFiche(Base, *this, session); }
  bool ChoisirPeriode(std::uint32_t& periode) override { return ChoisirPeriodeSessionConseil(Base, *this, periode); }
  bool DialogueSession(std::uint32_t session, std::uint8_t focus) override {
    return EditerSessionConseilParDialogue(Base, *this, session, focus);
  }

 private:
  TNetBase* Base;
  TServicesModificationsListesKit Kit;
};

}  // namespace

// Gives other council windows the same adapter that the list builds for itself by default. The
// caller owns the result, not the base.
std::unique_ptr<IServicesSessionsConseil> CreerServicesSessionsConseilKit(TNetBase* base) {
  return std::make_unique<TServicesSessionsConseilKit>(base);
}

// Builds the widgets once, under one panel that Installer later moves into a host. Widgets are
// initialised in declaration order, so the panel exists before the children that name it as
// parent. Columns are not set here but in DefinirColonnes, because they depend on consultation
// mode.
TFicheListeSessionsEtConseils::TFicheListeSessionsEtConseils(TNetBase* base, IServicesSessionsConseil* services,
                                                             QWidget* parent)
    : TCustomFicheListe(parent),
      PanelFenetreSessionsEtConseils(new TBVSkinPanel(this)),
      PanelTitreSessionConseil(new TBVSkinPanelTitre(PanelFenetreSessionsEtConseils)),
      ListeSessions(new TBVSkinListe(PanelFenetreSessionsEtConseils)),
      PanelBoutonSession(new TBVSkinPanel(PanelFenetreSessionsEtConseils)),
      BtnCreer(new TBVbsSkinButton(PanelBoutonSession)),
      BtnModifier(new TBVbsSkinButton(PanelBoutonSession)),
      BtnDupliquer(new TBVbsSkinButton(PanelBoutonSession)),
      TitreConseils(new TBVSkinPanelTitre(PanelFenetreSessionsEtConseils)),
      LabelExtraction(new QLabel(PanelFenetreSessionsEtConseils)),
      ListeConseils(new TBVSkinListe(PanelFenetreSessionsEtConseils)),
      Base(base) {
  // After this block services is never null, which the dereference for ActionsConseils below
  // relies on. A service passed by the caller is not owned and must outlive this object.
  if (services == nullptr) {
    ServicesKit = std::make_unique<TServicesSessionsConseilKit>(base);
    services = ServicesKit.get();
  }
  ModeleListe = std::make_unique<TModeleListeSessionsConseil>(base, services);
  resize(520, 480);
  PanelFenetreSessionsEtConseils->BevelOuter = bvNone;
  PanelBoutonSession->BevelOuter = bvNone;
  PanelTitreSessionConseil->SetTypeTitre(TT_Principal);
  TitreConseils->SetTypeTitre(TT_Principal);
  LabelExtraction->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Captions for width level 7 serve until Placer replaces them with those of the real level.
  const std::array<const char*, 3> cles = ModeleListe->ClesBoutons(7);
  BtnCreer->SetCaption(flsTexte(TraduireOuCle(cles[0])));
  BtnModifier->SetCaption(flsTexte(TraduireOuCle(cles[1])));
  BtnDupliquer->SetCaption(flsTexte(TraduireOuCle(cles[2])));
  // Adding class councils: the classes without a council in the session, then who takes part.
  BtnCreer->OnClick = [this](QWidget*) {
    if (ModeleListe->Servir().Consultation()) return;
    TParamCreationConseil parametres;
    parametres.Session = ModeleListe->SessionCourante();
    // The || chain sets the order: without a session no window opens, and the composition window
    // opens only once classes have been chosen. Both windows work on the same parametres, which
    // the creation then receives.
    if (parametres.Session == 0 || !ChoisirClassesNouveauxConseils(Base, parametres.Session, parametres.Classes) ||
        !ChoisirCompositionConseilsAvecFiche(Base, parametres))
      return;
    TResultatParCode* refus = nullptr;
    if (CreerNouveauxConseils(Base, parametres, &refus)) {
      ModeleListe->Servir().SignalerModification();
      ModeleListe->Servir().ActualiserAffichages();
    } else if (refus != nullptr) {
      ModeleListe->Servir().Information(refus->Message());
    }
    // The refusal object belongs to this handler once the call returns. Deleting it is harmless
    // when it stayed null.
    delete refus;
    Actualiser(0);
  };
  BtnModifier->OnClick = [this](QWidget*) {
    if (ModeleListe->ModifierSession("")) Actualiser(0);
  };
  // The list is rebuilt only when the model reports a duplicate made, so a refused or cancelled
  // copy keeps the present selection.
  BtnDupliquer->OnClick = [this](QWidget*) {
    if (ModeleListe->DupliquerSession()) Actualiser(0);
  };
  TBVSkinListe& l = *ListeSessions;
  // Two fixed rows: the titles, then the row that creates a session. DefinirColonnes brings this
  // down to one in consultation mode.
  l.SetFixedRows(2);
  if (TZoKStringList* interne = l.ListeInterne()) {
    interne->SetDefaultRowHeight(19);
    interne->LibelleCreationCourt = interne->LibelleCreationLong =
        flsTexte(TraduireOuCle("FicListeSessionEtConseilnouvelleSession"));
  }
  l.SurAccederAuPremier = [](QWidget*, TListCoord) { return true; };
  l.SurAvancer = [](QWidget*, TListCoord) { return true; };
  l.SurSelection = [this](QWidget*) { SessionsSelectionnees(); };
  // Consultation mode is asked again at each request instead of being captured now, so the answer
  // follows a change of mode while the list stays open.
  l.SurRequeteCreation = [this](QWidget*, TListCoord) { return !ModeleListe->Servir().Consultation(); };
  l.SurRequeteModification = [this](QWidget*, TListCoord) { return !ModeleListe->Servir().Consultation(); };
  l.SurRequeteSuppression = [this](QWidget*, TListCoord) { return !ModeleListe->Servir().Consultation(); };
  // Deletion takes the model's current session, not a row number, so the model must already have
  // followed the list's selection.
  l.SurSuppression = [this](QWidget*) {
    if (ModeleListe->Supprimer(ModeleListe->SessionCourante())) Actualiser(0);
  };
  l.SurAfficherInfos = [](QWidget*) {};
  ListeConseils->SetFixedRows(1);
  if (TZoKStringList* interne = ListeConseils->ListeInterne()) interne->SetDefaultRowHeight(18);
  // The first lambda returns a copy of ConseilsAffiches, so each call gets the councils as
  // displayed at that moment and a later refill does not alter the copy. The second lets an action
  // ask for a full refresh.
  ActionsConseils = std::make_unique<TActionsListeConseils>(
      base, *services, *ListeConseils, [this] { return ConseilsAffiches; }, [this] { Actualiser(0); });
  ListeConseils->SurSelection = [this](QWidget*) { ActionsConseils->SelectionChangee(); };
  // The panel stays hidden until Installer has given it columns, a host and rows.
  PanelFenetreSessionsEtConseils->hide();
}

// The body runs before the members and the Qt children are destroyed, so NonPlaces is still whole
// when it is asked to leave its host.
TFicheListeSessionsEtConseils::~TFicheListeSessionsEtConseils() {
  if (NonPlaces) NonPlaces->Heberger(nullptr);
}

// Converts a row number that includes the fixed rows into a session number. With two fixed rows,
// row 2 gives rank 0, the first session, and row 1 gives rank -1, hence 0. In consultation mode,
// with one fixed row, row 1 is already the first session.
std::uint32_t TFicheListeSessionsEtConseils::SessionDeLigne(int ligne) const {
  const std::vector<std::uint32_t> sessions = ModeleListe->Sessions();
  const int rang = ligne - ListeSessions->FixedRows();
  return rang >= 0 && rang < static_cast<int>(sessions.size()) ? sessions[static_cast<std::size_t>(rang)] : 0;
}

// Prepares the hidden panel, then shows it. The order matters: columns come before rows, and
// NonPlaces is hosted before Actualiser, which passes it the participant and the session.
void TFicheListeSessionsEtConseils::Installer(QWidget* hote, std::uint16_t options) {
  PanelFenetreSessionsEtConseils->hide();
  DefinirColonnes();
  Titre = TitreSelection = flsTexte(ModeleListe->TitreSessions());
  if (hote != nullptr) {
    // Qt hides a widget when its parent changes, so the show() further down is needed even if the
    // panel was visible before.
    PanelFenetreSessionsEtConseils->setParent(hote);
    PanelFenetreSessionsEtConseils->setGeometry(0, 0, hote->width(), hote->height());
  }
  PanelTitreSessionConseil->SetCaption(flsTexte(ModeleListe->TitreSessions()));
  (void)options;
  // The block of councils not placed belongs to the planning display. It is built on first need,
  // then kept and merely unhosted on other displays, so NonPlaces being set does not mean that its
  // page is shown here.
  if (ModeleListe->Servir().EstAffichageCourant("CONS", "CONS", "PLANNING")) {
    if (!NonPlaces) {
      NonPlaces = std::make_unique<TFicheListeConseilNonPlace>(Base, &ModeleListe->Servir());
      // When the page changes height, the whole panel is laid out again so that the councils list
      // gives or takes the space.
      NonPlaces->SurHauteurPage = [this] { Disposer(); };
      NonPlaces->MontrerConseil = [this](std::uint32_t conseil) { ActionsConseils->MontrerConseil(conseil); };
    }
    NonPlaces->Heberger(PanelFenetreSessionsEtConseils);
  } else if (NonPlaces) {
    NonPlaces->Heberger(nullptr);
  }
  Actualiser(0);
  // Matched by SortirListeSessions in Detacher; keep the two calls paired.
  EntrerListeSessions(Base);
  PanelFenetreSessionsEtConseils->show();
  Disposer();
}

// Can be called again at will: the columns of both lists are removed before being added, so
// repeated calls do not pile them up. Consultation mode decides the options, the fixed rows and
// which columns can be edited.
void TFicheListeSessionsEtConseils::DefinirColonnes() {
  const bool consultation = ModeleListe->Servir().Consultation();
  TBVSkinListe& l = *ListeSessions;
  l.SetZoKOptions(consultation ? TZoKOptions{} : (AvecCreation | AvecSuppression | AvecModification));
  // Editer and SessionDeLigne read this count to recognise the creation row and to find a
  // session's rank, so it must agree with the rows really shown.
  l.SetFixedRows(consultation ? 1 : 2);
  l.SupprimerColonnes();
  // The column table is passed as a pointer, so its length goes with it. The 8 here and in
  // PeindreSession, like the 9 for the councils, must follow the tables if a column is added.
  const TPeintreCellule titre = [this](TZoKCustomList*, int c, int r, TListZoKDrawState, TRect& rect) {
    PeindreTitre(ListeSessions, ColonnesSessionsConseil, 8, c, r, rect);
  };
  for (const TColonneListeConseils& c : ColonnesSessionsConseil) {
    // The lambdas below copy this pointer, not the characters, so the names in the column table
    // must live as long as the list.
    const char* nom = c.Nom;
    // Left empty except for column "1", so the creation row's label is drawn in a single cell.
    TPeintreCellule creation;
    if (std::string_view(nom) == "1")
      creation = [this](TZoKCustomList*, int, int, TListZoKDrawState, TRect& rect) { PeindreCreation(rect); };
    l.AjouterColonne(nom, c.Largeur, {},
                     [this, nom](TZoKCustomList*, int, int r, bool& continuer, TypeToucheDeValidation&) {
                       Editer(nom, r, continuer);
                     },
                     [this, nom](TZoKCustomList*, int, int r, TListZoKDrawState, TRect& rect) {
                       PeindreSession(nom, r, rect);
                     },
                     creation, titre);
    l.SetColonneModifiable(nom, !consultation);
  }
  TBVSkinListe& k = *ListeConseils;
  k.SupprimerColonnes();
  k.SetZoKOptions(consultation ? TZoKOptions{} : AvecModification);
  const TPeintreCellule titreConseils = [this](TZoKCustomList*, int c, int r, TListZoKDrawState, TRect& rect) {
    PeindreTitre(ListeConseils, ColonnesConseilsSession, 9, c, r, rect);
  };
  for (const TColonneListeConseils& c : ColonnesConseilsSession) {
    const char* nom = c.Nom;
    // Stays empty except for column "7", the closing date, which is the one council column that
    // can be edited.
    TRappelEdition editeur;
    if (std::string_view(nom) == "7")
      editeur = [this](TZoKCustomList*, int col, int r, bool& continuer, TypeToucheDeValidation&) {
        continuer = false;
        // The row may be a title or lie past the end after a refill, so its rank is checked
        // against ConseilsAffiches before use.
        const int rang = r - ListeConseils->FixedRows();
        if (rang < 0 || rang >= static_cast<int>(ConseilsAffiches.size())) return;
        const std::uint32_t conseil = ConseilsAffiches[static_cast<std::size_t>(rang)];
        bool avecAucune = false;
        double date = ModeleListe->ClotureAChoisir(conseil, avecAucune);
        const TRect cellule = ListeConseils->RectangleDeCellule(col, r);
        // The date chooser opens at the cell's top right corner, in screen coordinates. A cell
        // starting at x = 300 with a width of 80 gives x = 380 in the list, which mapToGlobal then
        // converts.
        const QPoint ecran = ListeConseils->ListeInterne()->mapToGlobal(
            QPoint(cellule.Left + ListeConseils->GetLargeurColonneNommee("7"), cellule.Top));
        const TGrilleSemaine g = GrilleDeBase(Base);
        if (ChoisirDateClotureConseil(ecran, date, avecAucune, g.DebutAnnee, g.FinAnnee))
          continuer = ModeleListe->EditerCloture(conseil, date) && date == 0;
        ListeConseils->Invalidate();
      };
    k.AjouterColonne(nom, c.Largeur, {}, editeur,
                     [this, nom](TZoKCustomList*, int, int r, TListZoKDrawState, TRect& rect) {
                       PeindreConseil(nom, r, rect);
                     },
                     {}, titreConseils);
    k.SetColonneModifiable(nom, !consultation && std::string_view(nom) == "7");
  }
  k.SurRequeteModification = [this](QWidget*, TListCoord) { return !ModeleListe->Servir().Consultation(); };
  k.SetNombreTris(1);
  k.SetColonneTri(1, ModeleListe->Contexte().ColonneTriConseils);
  // The model sorts first, then ChangementSession reads the councils again, so that
  // ConseilsAffiches and the painted rows share the new order.
  k.SurTrierColonnes = [this](QWidget*, TypeTrisChanges) {
    ModeleListe->TrierConseils(ListeConseils->GetColonneTri(1));
    ChangementSession();
  };
}

// The captions follow the width level received, so narrow and wide layouts can use different
// texts. Disposer then shares out the new rectangle.
void TFicheListeSessionsEtConseils::Placer(const TInfosDisposition& disposition, TRect& rectangle) {
  const std::array<const char*, 3> cles = ModeleListe->ClesBoutons(disposition.NiveauLargeur);
  BtnCreer->SetCaption(flsTexte(TraduireOuCle(cles[0])));
  BtnModifier->SetCaption(flsTexte(TraduireOuCle(cles[1])));
  BtnDupliquer->SetCaption(flsTexte(TraduireOuCle(cles[2])));
  PanelFenetreSessionsEtConseils->setGeometry(VersQRect(rectangle));
  Disposer();
}

// Places the blocks from top to bottom. For a panel of 520 by 480 without a balance, lw is 510 and
// hs is 160: the sessions list starts at y = 26 with height 134, the buttons at 165, the councils
// title at 195 and the councils list at 221 with height 259. The max(0, ...) calls keep sizes from
// going negative in a small panel.
void TFicheListeSessionsEtConseils::Disposer() {
  const int w = PanelFenetreSessionsEtConseils->width(), h = PanelFenetreSessionsEtConseils->height();
  const int lw = std::max(0, w - 10), ht = 20;
  // Beside the session balance, the sessions take the whole height.
  const int hs = FicheBilanSessionOuverte() != nullptr ? h : h / 3;
  PanelTitreSessionConseil->setGeometry(5, 0, lw, ht);
  ListeSessions->setGeometry(5, ht + 6, lw, std::max(0, hs - ht - 6));
  int y = hs + flsEcart;
  PanelBoutonSession->setVisible(ModeleListe->RangeeBoutonsVisible());
  // isHidden() reads the row's own flag. isVisible() would be false whenever the panel itself is
  // hidden, as it is when Installer first gets here, and the row's place would be lost.
  if (!PanelBoutonSession->isHidden()) {
    PanelBoutonSession->setGeometry(5, y, lw, flsHauteurBoutons);
    // Three equal buttons with two gaps of 5: for lw = 510, b is 166 and they start at 0, 171 and
    // 342.
    const int b = std::max(0, (lw - 10) / 3);
    BtnCreer->setGeometry(0, 0, b, flsHauteurBoutons);
    BtnModifier->setGeometry(b + 5, 0, b, flsHauteurBoutons);
    BtnDupliquer->setGeometry(2 * (b + 5), 0, b, flsHauteurBoutons);
    y += flsHauteurBoutons + flsEcart;
  }
  TitreConseils->setGeometry(5, y, std::max(0, lw - 70), ht);
  LabelExtraction->setGeometry(5 + std::max(0, lw - 70), y, 70, ht);
  // The councils not placed take their page's height at the bottom, folded or not.
  const int page = NonPlaces && NonPlaces->PageConseilsNonPlaces->parentWidget() == PanelFenetreSessionsEtConseils
                       ? NonPlaces->HauteurPage()
                       : 0;
  // With a page of 100 in a height of 480, 105 is reserved: the councils list of the example above
  // shrinks to 154 and ends at 375, and the page starts at 380.
  const int bas = page != 0 ? page + 5 : 0;
  ListeConseils->setGeometry(5, y + ht + 6, lw, std::max(0, h - y - ht - 6 - bas));
  if (page != 0) {
    NonPlaces->PageConseilsNonPlaces->setGeometry(5, std::max(0, h - page), lw, page);
    NonPlaces->Disposer();
  }
}

// Rebuilds the rows of the sessions list, puts the selection back on the model's current session,
// then refreshes what depends on it. The option is ignored. If the current session is not in the
// list, no row is selected.
void TFicheListeSessionsEtConseils::Actualiser(std::uint8_t) {
  TModeleListeSessionsConseil& m = *ModeleListe;
  const std::vector<std::uint32_t> sessions = m.Sessions();
  TBVSkinListe& l = *ListeSessions;
  l.InitialiserLignes(static_cast<int>(sessions.size()), 2, 0);
  l.ViderSelection();
  const std::uint32_t courante = m.SessionCourante();
  for (std::size_t i = 0; i < sessions.size(); ++i)
    if (sessions[i] == courante) l.SelectionnerLigne(static_cast<int>(i) + 1);  // rows below the fixed ones
  l.Invalidate();
  ChangementSession();
}

// Undoes Installer. Giving the panel back to this window means that it is no longer destroyed
// along with the host.
void TFicheListeSessionsEtConseils::Detacher() {
  if (NonPlaces) NonPlaces->Heberger(nullptr);
  PanelFenetreSessionsEtConseils->hide();
  SortirListeSessions(Base);
  PanelFenetreSessionsEtConseils->setParent(this);
}

// The list numbers its selected rows from 1. LireSelectionSessions turns them into what the model
// expects, and the model must take the change before SessionCourante() is read below.
void TFicheListeSessionsEtConseils::SessionsSelectionnees() {
  std::vector<std::uint32_t> rangs;
  for (int i = 1; i <= ListeSessions->NombreLignesSelectionnees(); ++i) rangs.push_back(ListeSessions->LigneSelectionnee(i));
  ModeleListe->SelectionChangee(LireSelectionSessions(Base, rangs));
  // The open balance of the session follows the choice; otherwise the councils list does.
  if (TFicheAffichageBilanSession* bilan = FicheBilanSessionOuverte()) bilan->DefinirSession(ModeleListe->SessionCourante());
  else ChangementSession();
}

// Refreshes all that depends on the current session without touching the rows or selection of the
// sessions list, so the selection handler can call it.
void TFicheListeSessionsEtConseils::ChangementSession() {
  TModeleListeSessionsConseil& m = *ModeleListe;
  BtnCreer->setEnabled(m.BoutonCreerActif());
  BtnModifier->setEnabled(m.BoutonsActifs());
  BtnDupliquer->setEnabled(m.BoutonsActifs());
  TitreConseils->SetCaption(flsTexte(m.TitreConseils()));
  LabelExtraction->setText(flsTexte(m.TexteExtraction()));
  // The sort values are computed for the new session before the councils are read, so that the
  // list is built with them in place.
  CalculerValeursTriConseils(Base, m.SessionCourante());
  // This copy defines what each council row stands for until the next refill: painting, the
  // closing date editor and the menu actions all index it. The row count must therefore come from
  // the same vector.
  ConseilsAffiches = m.Conseils();
  ListeConseils->InitialiserLignes(static_cast<int>(ConseilsAffiches.size()), 2, 0);
  ListeConseils->Invalidate();
  if (NonPlaces) {
    const TContexteSessionsConseil& c = ContexteSessionsConseil(Base);
    // The participant is set again only if it differs from the one held, while the session is
    // passed each time.
    if (NonPlaces->GetParticipant() != TFiltreParticipantPlanning{c.GenreParticipantChoisi, c.ParticipantChoisi})
      NonPlaces->DefinirParticipant(c.GenreParticipantChoisi, c.ParticipantChoisi);
    NonPlaces->ChangerSession(m.SessionCourante());
    NonPlaces->Actualiser();
  }
  // Comes last because the visibility of the button row and the height of the page may have
  // changed with the session.
  Disposer();
}

// Edits one cell, or creates a session from the creation row. continuer stays false in all cases,
// as the rows may be rebuilt before returning.
void TFicheListeSessionsEtConseils::Editer(const char* colonne, int ligne, bool& continuer) {
  continuer = false;
  TBVSkinListe& l = *ListeSessions;
  TModeleListeSessionsConseil& m = *ModeleListe;
  // The creation row is the last fixed one: row 1 when there are two. In consultation mode the
  // same sum gives row 0, the titles, and the option test rules it out.
  const bool creation = ligne == l.FixedRows() - 1 && (l.ZoKOptions() & AvecCreation) != 0;
  if (creation) {
    if (m.CreerSession()) Actualiser(0);
    return;
  }
  const std::uint32_t session = SessionDeLigne(ligne);
  if (session == 0 || l.ListeInterne() == nullptr) return;
  const std::string_view c = colonne;
  if (c == "1") {
    QString texte = flsTexte(m.TexteSession(session, "1"));
    TypeToucheDeValidation touche = tvAucune;
    // The cell editor wants the column's displayed number, which is looked up from its name rather
    // than assumed from the order of the table.
    const int n = l.NumeroColonneAffichee(l.GetRangColonneNommee("1"));
    if (EditerCelluleTexte(l.ListeInterne(), 0, n, ligne, static_cast<int>(LongueurNomSession), true, false, nullptr,
                           touche, texte))
      (void)m.EditerNom(session, texte.toStdString());
  } else if (c == "2" || c == "3") {
    const int n = l.NumeroColonneAffichee(l.GetRangColonneNommee(colonne));
    const TGrilleSemaine g = GrilleDeBase(Base);
    TypeSessionConseil a;
    // The editor starts from the stored date, or from 0 when the session cannot be read.
    double date = TSessionConseil::LireArticle(Base, session, a) ? (c == "2" ? a.DateDebut : a.DateFin) : 0;
    TypeToucheDeValidation touche = tvAucune;
    if (EditerDateDansRectangle(l.ListeInterne(), l.RectangleDeCellule(n, ligne), true, g.DebutAnnee, g.FinAnnee,
                                false, nullptr, touche, date))
      (void)(c == "2" ? m.EditerDebut(session, date) : m.EditerFin(session, date));
  } else if (c == "7") {
    (void)m.EditerPeriode(session);
  } else if (c == "4" || c == "5" || c == "8" || (c == "6" && !m.CelluleFigee(session, "6"))) {
    // ModifierSession takes a column but no session, so it works on the current one. The clicked
    // row's session must become current first, or the dialog would open on another.
    if (session != m.SessionCourante()) m.SelectionChangee({session});
    (void)m.ModifierSession(c == "6" ? "" : c);
  }
  // Runs even after a cancelled or refused edit, so the cells show the model's values again and a
  // renamed session takes its place in the order.
  Actualiser(0);
}

void TFicheListeSessionsEtConseils::PeindreTitre(TBVSkinListe* liste, const TColonneListeConseils* colonnes, int n,
                                                 int colonne, int ligne, TRect& rect) {
  PeindreTitreListeSessions(liste, colonnes, n, colonne, ligne, rect);
}

void TFicheListeSessionsEtConseils::PeindreSession(const char* colonne, int ligne, TRect& rect) {
  TBVSkinListe& l = *ListeSessions;
  // Without the inner list or its canvas there is nothing to draw on; the other painters make the
  // same test.
  if (l.ListeInterne() == nullptr || l.ListeInterne()->Canevas() == nullptr) return;
  const std::uint32_t session = SessionDeLigne(ligne);
  const TColonneListeConseils* c = ColonneNommee(ColonnesSessionsConseil, 8, colonne);
  if (session == 0 || c == nullptr) return;
  PeindreTexteListeSessions(&l, *c, ModeleListe->TexteSession(session, colonne), rect);
}

void TFicheListeSessionsEtConseils::PeindreCreation(TRect& rect) {
  TBVSkinListe& l = *ListeSessions;
  if (ModeleListe->Servir().Consultation() || l.ListeInterne() == nullptr || l.ListeInterne()->Canevas() == nullptr)
    return;
  PeindreCreationListeSessions(&l, "FicListeSessionEtConseilnouvelleSession", rect);
}

// The row's rank indexes ConseilsAffiches instead of asking the model for each cell. With one
// fixed row, row 3 shows element 2; a row outside the vector or an unknown column paints nothing.
void TFicheListeSessionsEtConseils::PeindreConseil(const char* colonne, int ligne, TRect& rect) {
  TBVSkinListe& l = *ListeConseils;
  if (l.ListeInterne() == nullptr || l.ListeInterne()->Canevas() == nullptr) return;
  const int rang = ligne - l.FixedRows();
  const TColonneListeConseils* c = ColonneNommee(ColonnesConseilsSession, 9, colonne);
  if (rang < 0 || rang >= static_cast<int>(ConseilsAffiches.size()) || c == nullptr) return;
  PeindreTexteListeSessions(&l, *c, ModeleListe->TexteConseil(ConseilsAffiches[static_cast<std::size_t>(rang)], colonne),
                            rect);
}

namespace {
// The menus' questions on the current council session, answered from the base's context.
class TConseilsMenus : public IConseilsMenus {
 public:
  bool SessionConseilCourante(TNetBase* base) const override { return SessionConseilCouranteExiste(base); }
  bool ConseilsSessionNonExtraits(TNetBase* base) const override { return ConseilsSessionCouranteNonExtraits(base); }
  bool ConseilsAPlacer(TNetBase* base) const override { return ConseilsSessionCouranteAPlacer(base); }
};
// The menus receive this object's address, so it has static storage. It holds no state, as the
// base comes with each question, and one instance is enough.
TConseilsMenus flsConseilsMenus;
}  // namespace

// The source is copied into the factory and called at each build, so a base opened after
// registration is still found. An empty source counts as no base and raises the error instead of
// failing on the call.
void EnregistrerFicheListeSessionsEtConseils(std::function<TNetBase*()> base) {
  InstallerConseilsMenus(&flsConseilsMenus);
  EnregistrerClasseFiche(flsClasse, [base]() -> QWidget* {
    TNetBase* b = base ? base() : nullptr;
    if (b == nullptr) throw std::runtime_error("liste des sessions de conseils sans base ouverte");
    // Built without a parent or services: the caller receives the widget and the constructor makes
    // its own kit adapter.
    return new TFicheListeSessionsEtConseils(b);
  });
}

void InstallerFichesConseils() {
  EnregistrerFicheListeSessionsEtConseils(BasePrincipaleProgramme);
  DefinirCacheFicheConseils([] { CacherFicheConseils(); });
  DefinirIdentificationResponsable(&IdentifierResponsableConseil);
}

// Reverses InstallerFichesConseils. The class and the hooks are withdrawn before the councils
// window is destroyed, so no registered callback can reach that window afterwards.
void RetirerFichesConseils() {
  RetirerClasseFiche(flsClasse);
  InstallerConseilsMenus(nullptr);
  DefinirCacheFicheConseils({});
  DefinirIdentificationResponsable({});
  DetruireFicheConseils();
}

}  // namespace brevanor
