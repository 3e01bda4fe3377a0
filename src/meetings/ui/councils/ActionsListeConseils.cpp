/*
 * Turns the selected rows of the councils list into council numbers, makes them the base's working
 * selection and runs a menu action on it. The working set belongs to the base, not to this code:
 * the short-lived TListeConseils objects and MontrerConseil reach the same one, so it carries over
 * from one call to the next. Questions, entries and display updates go through a services object,
 * the kit one built here or its replacement, chosen anew at each call. After an action the council
 * card is redrawn first, then the caller's Apres runs if something changed.
 */
#include "meetings/ui/councils/ActionsListeConseils.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QInputDialog>
#include <QMenu>
#include <algorithm>

#include "kernel/Traduire.h"
#include "meetings/councils/OccupationConseils.h"
#include "meetings/ui/councils/DialoguesPeriodesSession.h"
#include "meetings/ui/councils/FicheConseils.h"
#include "meetings/ui/councils/PlanningConseils.h"
#include "meetings/ui/councils/models/ContexteSessionsConseil.h"
#include "netbase/NetBase.h"
#include "ui/displays/InterfaceursFicheZOK.h"
#include "ui/kit/Kit.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/Patience.h"
#include "ui/resources/ModificationsListes.h"

namespace brevanor {

namespace {

// Indexed by the value of TActionListeConseils: the constructor casts the position in this table
// to the action, so a key added or moved here needs the same change in the enumeration, or an
// entry would run another action than its label says.
constexpr const char* alcCles[] = {
    "FicListeSessionEtConseilMenuDepositionner",  "FicListeSessionEtConseilMenuVerrouiller",
    "FicListeSessionEtConseilMenuGarderPlaces",   "FicListeSessionEtConseilMenuDeverrouiller",
    "FicListeSessionEtConseilMenuSupprimer",      "FicListeSessionEtConseilMenuCouleur",
    "FicListeSessionEtConseilMenuDuree",          "FicListeSessionEtConseilMenuCloture",
    "FicListeSessionEtConseilMenuExtraireTout",   "FicListeSessionEtConseilMenuExtraireSelection",
    "FicListeSessionEtConseilMenuRetirerExtraction",
};

// The window's side of the list's actions: its questions and messages, the waiting window, the
// colour, number and date entries, and the displays' selection of councils.
class TServicesListeConseilsKit : public IServicesListeConseils {
 public:
  // The window's services are held by reference and must outlive this object.
  explicit TServicesListeConseilsKit(IServicesSessionsConseil& services) : Services(services) {}
  bool Question(const std::string& texte) override { return Services.Question(texte); }
  void Message(const std::string& texte) override { Services.Information(texte); }
  // The council card does not stay over the displays while the councils change.
  void Patienter(const std::string& texte, std::uint32_t, const std::function<void()>& travail) override {
    CacherFicheConseils();
    ExecuterAvecPatience(QString::fromStdString(texte), travail);
  }
  void TraiterMessagesEnAttente() override { Services.TraiterMessagesEnAttente(); }
  // Colours are packed with red in the low byte, then green, then blue: 0x00FF8000 is red 0, green
  // 0x80, blue 0xFF. On cancel the caller's value stays as it was.
  bool ChoisirCouleur(std::uint32_t& couleur) override {
    // A system colour (high byte set) opens on the buttons' face colour.
    const QColor depart = (couleur >> 24) != 0
                              ? QApplication::palette().color(QPalette::Button)
                              : QColor::fromRgb(couleur & 0xFF, couleur >> 8 & 0xFF, couleur >> 16 & 0xFF);
    const QColor c = QColorDialog::getColor(depart);
    if (!c.isValid()) return false;
    // The high byte is left at 0, so a colour chosen here is not taken for a system colour the
    // next time the dialog opens on it.
    couleur = static_cast<std::uint32_t>(c.red()) | static_cast<std::uint32_t>(c.green()) << 8 |
              static_cast<std::uint32_t>(c.blue()) << 16;
    return true;
  }
  // The title also serves as the field's label. The entry is held between 0 and 1000, and valeur
  // is written only when the dialog is accepted.
  bool SaisirNombre(const std::string& titre, std::uint32_t& valeur) override {
    bool ok = false;
    const int v = QInputDialog::getInt(nullptr, QString::fromStdString(titre), QString::fromStdString(titre),
                                       static_cast<int>(valeur), 0, 1000, 1, &ok);
    if (ok) valeur = static_cast<std::uint32_t>(v);
    return ok;
  }
  bool SaisirDate(const std::string&, double& date, double premier, double dernier) override {
    return ChoisirDateClotureConseil(QPoint(0, 0), date, false, premier, dernier);
  }
  void SignalerModification() override { Services.SignalerModification(); }
  void SelectionnerConseils(const std::vector<std::uint32_t>& conseils) override {
    // Without a kit context the selection is left alone.
    if (ContexteKit() != nullptr) Kit.RemplacerSelection(GenreConseilsAffiches, conseils);
  }
  void ActualiserAffichages() override { Services.ActualiserAffichages(); }
  // The open council planning marks the councils, shows the single one, and is rebuilt; on
  // the councils tab its current element is reset first, elsewhere the sessions' selection is
  // refreshed too.
  void ActualiserPlanning(const std::vector<std::uint32_t>& conseils) override {
    // Looked up at each call, not kept, since the planning may not be open; the reference is then
    // empty and nothing is done.
    const TRef<IFicheAffPlanningConseil> f = Planning();
    if (!f) return;
    f->ForcerReconstruction();
    f->SurlignerConseils(conseils);
    if (conseils.size() == 1) f->MontrerConseil(conseils.front());
    if (Services.EstAffichageCourant("CONS", "CONS", "PLANNING")) {
      f->ReinitialiserElementCourant();
    } else if (ContexteKit() != nullptr) {
      // The selection is replaced by itself: the sessions stay the same and the call serves for
      // the refresh.
      Kit.RemplacerSelection(GenreSessionsConseil, Kit.ElementsSelectionnes(GenreSessionsConseil));
    }
    f->ActualiserPlanning();
  }
  void EffacerSurbrillancePlanning() override {
    if (const TRef<IFicheAffPlanningConseil> f = Planning()) f->RetirerSurbrillance(0);
  }
  void RetirerSurbrillanceConseil(std::uint32_t conseil) override {
    // Unlike the full clearing above, which acts on the planning whenever there is one, this also
    // needs a council planning to be the current display.
    if (const TRef<IFicheAffPlanningConseil> f = Planning(); f && PlanningCourant()) f->RetirerSurbrillance(conseil);
  }
  void RemettreSurbrillanceConseil(std::uint32_t conseil) override {
    if (const TRef<IFicheAffPlanningConseil> f = Planning(); f && PlanningCourant())
      f->RemettreSurbrillance(conseil);
    else if (Services.EstAffichageCourant("CONS", "CONS", "INDISPO"))
      Services.ActualiserAffichages();
  }

 private:
  static TRef<IFicheAffPlanningConseil> Planning() {
    TInterfaceurAffPlanningConseil* i = nullptr;
    return TrouverInterfaceurAffPlanningConseil(i) && i != nullptr ? i->Fiche() : TRef<IFicheAffPlanningConseil>();
  }
  // One of the council plannings (the councils tab or a participant tab) is the current display.
  bool PlanningCourant() {
    for (const char* onglet : {"CONS", "PART", "ELEVE", "RESP", "PERSONNEL", "PROF"})
      if (Services.EstAffichageCourant("CONS", onglet, "PLANNING")) return true;
    return false;
  }

  IServicesSessionsConseil& Services;
  TServicesModificationsListesKit Kit;
};

}  // namespace

// The menu is a child of the list, so Qt deletes it with the list. The list must outlive this
// object, whose destructor still writes to it.
TActionsListeConseils::TActionsListeConseils(TNetBase* base, IServicesSessionsConseil& services, TBVSkinListe& liste,
                                             std::function<std::vector<std::uint32_t>()> conseils,
                                             std::function<void()> apres)
    : Base(base),
      ServicesFenetre(services),
      Liste(liste),
      ConseilsAffiches(std::move(conseils)),
      Apres(std::move(apres)),
      ServicesKit(std::make_unique<TServicesListeConseilsKit>(services)),
      MenuConseils(new QMenu(&liste)) {
  for (std::size_t i = 0; i < std::size(alcCles); ++i) {
    // The separators fall before entries 4, 5 and 8, which gives the groups 0 to 3 (states), 4
    // (deletion), 5 to 7 (colour, duration, closing date) and 8 to 10 (extraction).
    if (i == static_cast<std::size_t>(TActionListeConseils::Supprimer) ||
        i == static_cast<std::size_t>(TActionListeConseils::Couleur) ||
        i == static_cast<std::size_t>(TActionListeConseils::ExtraireTout))
      MenuConseils->addSeparator();
    QAction* a = MenuConseils->addAction(QString::fromStdString(TraduireOuCle(alcCles[i])));
    const auto action = static_cast<TActionListeConseils>(i);
    // With this object as the connection's context, Qt drops the connection when it is destroyed,
    // even if the menu lives on with the list.
    QObject::connect(a, &QAction::triggered, this, [this, action] { (void)Executer(action); });
    Actions.push_back(a);
  }
  // Action reads the Actions vector, so this lookup has to come after the loop that fills it.
  QAction* supprimer = Action(TActionListeConseils::Supprimer);
  supprimer->setShortcut(QKeySequence::Delete);
  supprimer->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  // Added to the list as well as to the menu: a shortcut with this context answers when the focus
  // is in a widget holding the action or in one of its children, so the menu alone would not catch
  // the Delete key pressed in the list.
  liste.addAction(supprimer);
  QObject::connect(MenuConseils, &QMenu::aboutToShow, this, [this] {
    // The entries are brought up to date only when the menu opens. The Delete key can fire between
    // two openings, which is why Executer tests Consultation again.
    for (QAction* a : Actions) a->setEnabled(!ServicesFenetre.Consultation());
  });
  liste.PopupMenu = MenuConseils;
}

TActionsListeConseils::~TActionsListeConseils() {
  // The menu remains the list's child; this only detaches it, so that the list no longer offers
  // entries whose handlers are gone.
  Liste.PopupMenu = nullptr;
}

QAction* TActionsListeConseils::Action(TActionListeConseils action) const {
  const auto i = static_cast<std::size_t>(action);
  return i < Actions.size() ? Actions[i] : nullptr;
}

// Rows count from 1 and the displayed councils from 0: selected row 3 gives affiches[2]. Row 0 and
// rows past the end of the councils shown are skipped, so the result can be shorter than the
// selection, or empty.
std::vector<std::uint32_t> TActionsListeConseils::ConseilsSelectionnes() const {
  const std::vector<std::uint32_t> affiches = ConseilsAffiches ? ConseilsAffiches() : std::vector<std::uint32_t>{};
  std::vector<std::uint32_t> choisis;
  for (int i = 1; i <= Liste.NombreLignesSelectionnees(); ++i) {
    const std::uint32_t rang = Liste.LigneSelectionnee(i);
    if (rang >= 1 && rang <= affiches.size()) choisis.push_back(affiches[rang - 1]);
  }
  return choisis;
}

void TActionsListeConseils::SelectionChangee() {
  if (Base == nullptr || Base->Contexte() == nullptr) return;
  IServicesListeConseils& s = Remplacants != nullptr ? *Remplacants : *ServicesKit;
  // A temporary object over the base's occupation: the selection it sets stays there after it is
  // gone.
  TListeConseils l(Base, OccupationConseilsDeBase(*Base->Contexte(), Base->GetNumero()),
                   ContexteSessionsConseil(Base).SessionConseilCourante, s);
  l.SelectionnerConseils(ConseilsSelectionnes(), true);
  // The card shows the selected councils.
  ActualiserFicheConseils(Base);
}

void TActionsListeConseils::MontrerConseil(std::uint32_t conseil) {
  if (Base == nullptr || Base->Contexte() == nullptr) return;
  TypeOccupationConseils& o = OccupationConseilsDeBase(*Base->Contexte(), Base->GetNumero());
  // The order matters: the set is started again on the current session, given its council, then
  // recalculated before its councils are read back for the displays' selection. With 0 no council
  // is added and the planning is not asked to show one.
  o.Initialiser(Base, ContexteSessionsConseil(Base).SessionConseilCourante);
  if (conseil != 0) o.AjouterConseil(conseil, false);
  o.Recalculer();
  IServicesListeConseils& s = Remplacants != nullptr ? *Remplacants : *ServicesKit;
  s.SelectionnerConseils(o.Conseils());
  if (conseil != 0) MontrerConseilSurPlanning(Base, conseil, true);
  ActualiserFicheConseils(Base);
}

bool TActionsListeConseils::Executer(TActionListeConseils action) {
  if (Base == nullptr || Base->Contexte() == nullptr || ServicesFenetre.Consultation()) return false;
  IServicesListeConseils& s = Remplacants != nullptr ? *Remplacants : *ServicesKit;
  TListeConseils l(Base, OccupationConseilsDeBase(*Base->Contexte(), Base->GetNumero()),
                   ContexteSessionsConseil(Base).SessionConseilCourante, s);
  const std::vector<std::uint32_t> choisis = ConseilsSelectionnes();
  // The actions work on the working set, which MontrerConseil may have changed since the rows were
  // selected, so the rows are read again and put into it before the action runs.
  l.SelectionnerConseils(choisis, true);
  const bool selection = !choisis.empty();
  bool change = false;
  // The state changes receive the selection flag and run without selected rows too. Deletion,
  // ExtraireSelection and RetirerExtraction need at least one row: with none, the && stops before
  // the call and change stays false. Colour, duration and closing date are called either way,
  // without the flag.
  switch (action) {
    case TActionListeConseils::Depositionner: change = l.ChangerEtatConseils(selection, CEC_Depositionner); break;
    case TActionListeConseils::Verrouiller: change = l.ChangerEtatConseils(selection, CEC_Verrouiller); break;
    case TActionListeConseils::GarderPlaces: change = l.ChangerEtatConseils(selection, CEC_GarderPlace); break;
    case TActionListeConseils::Deverrouiller: change = l.ChangerEtatConseils(selection, CEC_Deverrouiller); break;
    case TActionListeConseils::Supprimer: change = selection && l.SupprimerConseils(); break;
    case TActionListeConseils::Couleur: change = l.ModifierCouleurConseils(); break;
    case TActionListeConseils::Duree: change = l.ModifierDureeConseils(); break;
    case TActionListeConseils::Cloture: change = l.ModifierClotureNotesConseils(); break;
    case TActionListeConseils::ExtraireTout: change = l.ChangerExtraction(0); break;
    case TActionListeConseils::ExtraireSelection: change = selection && l.ChangerExtraction(1); break;
    case TActionListeConseils::RetirerExtraction: change = selection && l.ChangerExtraction(2); break;
  }
  // The council card's lists follow the working set the action left.
  RedessinerFicheConseils(Base, std::nullopt);
  // Apres may be empty, and is skipped when the action was refused, cancelled or changed nothing,
  // whereas the card above is redrawn in those cases too once the action has been tried.
  if (change && Apres) Apres();
  return change;
}

}  // namespace brevanor
