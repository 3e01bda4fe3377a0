/*
 * Checks which mail-merge actions are created, run and released as the current display changes,
 * and what the letter, SMS and label operations answer. A fake IPublipostage, owned by the
 * work-group set, logs each event in a journal that the tests compare whole, so order counts as
 * much as content. ChangerAffichage drives everything: it releases the actions of the display
 * being left and creates those of the new one. The first tests use a small table of their own; the
 * later ones build the real groups to check sources, context menus and the classes that have no
 * builder.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <map>
#include <set>

#include "app/application/GroupesDeTravail.h"
#include "app/windows/OutilsGroupes.h"
#include "ui/kit/controls/Panneaux.h"

namespace brevanor::test {
namespace {

// Mail-merge actions in the test's hands: each made action is logged with its kind and
// argument, answers its availability and its run.
class TPublipostageEssai : public IPublipostage {
 public:
  // Holds a reference to its maker and writes to its journal even while being destroyed, so an
  // action must never outlive the TPublipostageEssai that made it.
  struct TAction : IActionPublipostage {
    TAction(TPublipostageEssai& p, std::string nom) : P(p), Nom(std::move(nom)) {}
    ~TAction() override { P.Journal.push_back("libérer " + Nom); }
    // Read from the maker at each call: a test that flips the flag affects the actions already
    // created.
    bool Disponible() override { return P.Disponible; }
    bool Executer() override {
      P.Journal.push_back("exécuter " + Nom);
      return P.Resultat;
    }
    TPublipostageEssai& P;
    std::string Nom;
  };
  // A source other than the list's is named after the argument.
  std::unique_ptr<IActionPublipostage> CreerAction(bool sms, std::uint8_t parametre, const std::string& source) override {
    // Kind, argument, then the source if it is not the list's: (true, 2, list source) gives "sms
    // 2"; (false, 5, another source) gives "courrier 5" followed by a space and that source.
    const std::string nom = std::string(sms ? "sms " : "courrier ") + std::to_string(parametre) +
                            (source == ClasseSourcePublipostageListe ? "" : " " + source);
    Journal.push_back("créer " + nom);
    return std::make_unique<TAction>(*this, nom);
  }
  // Labels are printed from the letter action. The unchecked cast holds because the actions of
  // this fake are all TAction objects made by CreerAction.
  bool ImprimerEtiquettes(IActionPublipostage& courrier) override {
    Journal.push_back("étiquettes sur " + static_cast<TAction&>(courrier).Nom);
    return Resultat;
  }
  std::vector<std::string> Journal;
  bool Disponible = true, Resultat = true;
};

const TOngletDeclare OngletCourrierDefaut{"default"};
// In the notes, "C 4" leads to the action "courrier 4" and "S 2" to "sms 2", as the first test
// shows; the GRILLE row has neither and gets no action.
const TLigneAffichage LignesCourrier[] = {
    {"CLA", "Classes", "LISTE", "Liste", nullptr, {}, "TFicheEssaiClasses", nullptr, "G 3; C 4; default",
     &OngletCourrierDefaut},
    {"PROF", "Professeurs", "LISTE", "Liste", nullptr, {}, "TFicheEssaiProfs", nullptr, "G 2; C 1; S 2; default"},
    {"PROF", {}, "GRILLE", "Grille", nullptr, {}, "TFicheEssaiGrille", nullptr, "G 2"},
};
const TDeclarationGroupe GroupeCourrier{"TEssaiCourrier", "", "", 5, {}, nullptr, LignesCourrier};

class PublipostageAffichagesTest : public GroupesDeTravailBase {
 protected:
  void SetUp() override {
    GroupesDeTravailBase::SetUp();
    auto p = std::make_unique<TPublipostageEssai>();
    // The raw pointer is taken before the move: the set then owns the fake, and this pointer is
    // good only as long as the set keeps it.
    Publipostage = p.get();
    Groupes->Publipostage = std::move(p);
    Groupes->DeclarerGroupe("ZOKANNUEL", GroupeCourrier);
    Hote.resize(600, 300);
  }
  void TearDown() override {
    // Leaving the display comes first, so that its actions are released while the fake they log to
    // still exists.
    Groupes->ChangerAffichage(nullptr, nullptr);
    // Objects given to deleteLater are destroyed now, without waiting for an event loop and before
    // the base class drops the set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    GroupesDeTravailBase::TearDown();
  }
  TCompositionAffichageClientZOK& Composition() {
    // A cast to a reference throws std::bad_cast on a wrong type, so a mismatch fails the test
    // instead of giving a null pointer.
    return dynamic_cast<TCompositionAffichageClientZOK&>(*Groupes->Composition());
  }
  void Montrer(const char* onglet, const char* affichage) {
    Groupes->ChangerAffichage(Affichage("ZOKANNUEL", onglet, affichage), &Hote);
  }
  TPublipostageEssai* Publipostage = nullptr;
  QWidget Hote;
};

TEST_F(PublipostageAffichagesTest, LesActionsDeLAffichageCourantEtLesEtiquettesDesSeulsOngletsPrevus) {
  Montrer("CLA", "LISTE");
  // Showing the display is enough to create its action; nothing has been sent yet.
  EXPECT_EQ(Publipostage->Journal, (std::vector<std::string>{"créer courrier 4"}));
  EXPECT_TRUE(Composition().CourrierDisponible());
  EXPECT_FALSE(Composition().SMSDisponible());
  EXPECT_FALSE(Composition().EtiquettesDisponibles());  // no labels on the classes' tab
  EXPECT_FALSE(Composition().EnvoyerSMS());

  Publipostage->Journal.clear();
  Montrer("PROF", "LISTE");
  // The old display's action goes before the new ones come, and the letter is created before the
  // SMS.
  EXPECT_EQ(Publipostage->Journal,
            (std::vector<std::string>{"libérer courrier 4", "créer courrier 1", "créer sms 2"}));
  EXPECT_TRUE(Composition().EtiquettesDisponibles());
  EXPECT_TRUE(Composition().SMSDisponible());
  Publipostage->Journal.clear();
  EXPECT_TRUE(Composition().EnvoyerCourrier());
  EXPECT_TRUE(Composition().ImprimerEtiquettes());
  EXPECT_TRUE(Composition().EnvoyerSMS());
  EXPECT_EQ(Publipostage->Journal,
            (std::vector<std::string>{"exécuter courrier 1", "étiquettes sur courrier 1", "exécuter sms 2"}));
  // Changed without showing the display again: availability is asked of the existing actions each
  // time, and the labels become unavailable with the letter.
  Publipostage->Disponible = false;
  EXPECT_FALSE(Composition().CourrierDisponible());
  EXPECT_FALSE(Composition().EtiquettesDisponibles());

  // A display without actions: every operation false, nothing run.
  Publipostage->Journal.clear();
  Montrer("PROF", "GRILLE");
  const std::vector<std::string> liberees{"libérer sms 2", "libérer courrier 1"};  // SMS first
  EXPECT_EQ(Publipostage->Journal, liberees);
  EXPECT_FALSE(Composition().EnvoyerCourrier());
  EXPECT_FALSE(Composition().ImprimerEtiquettes());
  EXPECT_FALSE(Composition().EnvoyerSMS());
  // Still the same two entries: the three refused operations added nothing to the journal.
  EXPECT_EQ(Publipostage->Journal, liberees);
}

TEST_F(PublipostageAffichagesTest, SansActionsDePublipostageLesBoutonsRestentInactifs) {
  // This destroys the fake, so the Publipostage pointer dangles for the rest of the test and must
  // not be used. The PROF list still asks for a letter and an SMS in its notes, but nothing can
  // make them.
  Groupes->Publipostage.reset();
  Montrer("PROF", "LISTE");
  EXPECT_FALSE(Composition().CourrierDisponible());
  EXPECT_FALSE(Composition().SMSDisponible());
  EXPECT_FALSE(Composition().EtiquettesDisponibles());
  EXPECT_FALSE(Composition().EnvoyerCourrier());
}

// The councils' participants take their letters from the participants' source, the sessions
// from the list's; the meetings' lists get their own context-menu sets.
TEST_F(PublipostageAffichagesTest, LesTablesReellesDonnentSourceEtMenus) {
  // A new set replaces the fixture's, whose ZOKANNUEL holds the small test table. It needs a fake
  // of its own, and the pointer must be taken again.
  Groupes = std::make_unique<TGroupesDeTravailZOK>(Contexte);
  auto p = std::make_unique<TPublipostageEssai>();
  Publipostage = p.get();
  Groupes->Publipostage = std::move(p);
  Groupes->CreerGroupesDeTravail();
  struct TCas {
    const char *Groupe, *Onglet, *Affichage;
    std::vector<std::string> Crees;
  };
  // Starts with a space because CreerAction puts one between the argument and a source other than
  // the list's.
  const std::string ps = " TInfosPublipostageFromAffichageListeParticipantSession";
  for (const TCas& c : {TCas{"CONS", "CONS", "LISTE", {"créer courrier 0", "créer sms 0"}},
                        TCas{"CONS", "PROF", "PLANNING", {"créer courrier 2" + ps}},
                        TCas{"CONS", "ELEVE", "LISTE", {"créer courrier 5" + ps}},
                        TCas{"CONS", "RESP", "INDISPO", {"créer courrier 8" + ps}},
                        TCas{"CONS", "PERSONNEL", "LISTE", {}},
                        TCas{"RENC", "RESP", "ZOK", {"créer courrier 0", "créer sms 0"}}}) {
    // Leaving the previous display before clearing the journal keeps its "libérer" entries out of
    // this case, so only the creations are compared.
    Groupes->ChangerAffichage(nullptr, nullptr);
    Publipostage->Journal.clear();
    auto* a = Affichage(c.Groupe, c.Onglet, c.Affichage);
    ASSERT_NE(a, nullptr) << c.Onglet << "." << c.Affichage;
    Groupes->ChangerAffichage(a, &Hote);
    EXPECT_EQ(Publipostage->Journal, c.Crees) << c.Groupe << "." << c.Onglet << "." << c.Affichage;
  }
  // The annual timetable's classes have letters but no labels; its teachers have both.
  for (const auto& [onglet, etiquettes] : {std::pair{"CLA", false}, std::pair{"PROF", true}}) {
    Groupes->ChangerAffichage(Affichage("ZOKANNUEL", onglet, "INDISPO"), &Hote);
    EXPECT_TRUE(Composition().CourrierDisponible()) << onglet;
    EXPECT_EQ(Composition().EtiquettesDisponibles(), etiquettes) << onglet;
  }
  Groupes->ChangerAffichage(nullptr, nullptr);
  struct TMenu {
    const char *Onglet, *Affichage;
    std::uint32_t Menu;
  };
  // The menu sets are read from the declared displays, so nothing needs to be hosted here.
  for (const TMenu& m : {TMenu{"SESS", "LISTE", 2097219u}, TMenu{"PARELE", "FICHE", 1048838u},
                         TMenu{"PROF", "ZOK", 1048838u}, TMenu{"RENC", "LISTE", 18528u}, TMenu{"RENC", "ZOK", 18528u},
                         TMenu{"RENC", "TAB", 0u}}) {
    auto* a = dynamic_cast<TAffichageZOK*>(Affichage("RENC", m.Onglet, m.Affichage));
    ASSERT_NE(a, nullptr) << m.Onglet << "." << m.Affichage;
    EXPECT_EQ(a->MenuContextuel, m.Menu) << m.Onglet << "." << m.Affichage;
  }
}

// The window and list classes of the twelve work groups that have no builder yet: each is
// hosted as the "not available" panel naming it. The listing grows as the tables are filled.
TEST_F(PublipostageAffichagesTest, LesClassesEnAttenteDesDouzeGroupesSontHebergeesCommeNonDisponibles) {
  // emplace ignores a class already present, so each class keeps the first display that names it,
  // in the order of groups and rows.
  std::map<std::string, std::string> enAttente;  // class, first display naming it
  for (std::string_view cle : OrdreGroupesDeTravail(true)) {
    const TDeclarationGroupe* d = DeclarationGroupeDeTravail(cle);
    ASSERT_NE(d, nullptr) << cle;
    for (const TLigneAffichage& l : d->Lignes) {
      const std::string affichage = ConstruireCleAffichage(std::string(cle), l.Onglet, l.Affichage);
      // A row can name two classes, its window class and the list class in its notes. Null
      // pointers become empty text, which the test below skips.
      for (const std::string& classe : {std::string(l.ClasseFiche ? l.ClasseFiche : ""),
                                        LireNotesAffichage(l.Notes ? l.Notes : "").ClasseListe})
        if (!classe.empty() && !ClasseFicheEnregistree(classe)) enAttente.emplace(classe, affichage);
    }
  }
  std::string liste;
  for (const auto& [classe, affichage] : enAttente) liste += classe + " (" + affichage + ") ";
  // The list goes into the test report only; its length never fails the test, so registering a
  // builder needs no change here.
  RecordProperty("ClassesEnAttente", liste);

  Groupes = std::make_unique<TGroupesDeTravailZOK>(Contexte);
  Groupes->CreerGroupesDeTravail();
  std::set<std::string> vues;
  for (const auto& [classe, cle] : enAttente) {
    const TCleAffichage c = DecouperCleAffichage(cle);
    // Two waiting classes can come from the same display; it is hosted once, under the first of
    // them.
    if (!vues.insert(cle).second) continue;
    auto* a = Affichage(c.Groupe.c_str(), c.Onglet.c_str(), c.Affichage.c_str());
    ASSERT_NE(a, nullptr) << cle;
    Groupes->ChangerAffichage(a, &Hote);
    const auto panneaux = EnfantsDe<TBVSkinPanel>(&Hote, false);
    // Exactly one panel also means that the panel of the display shown before has already left
    // Hote.
    ASSERT_EQ(panneaux.size(), 1u) << cle;
    // The panel names a single class: the window class if it is the one without a builder,
    // otherwise the list class. When both are waiting, the window class wins.
    const std::string premiere = !a->ClasseFiche.empty() && !ClasseFicheEnregistree(a->ClasseFiche) ? a->ClasseFiche : a->ClasseListe;
    EXPECT_EQ(panneaux.front()->Caption.toStdString(), TexteAffichageNonDisponible(premiere)) << cle;
  }
  Groupes->ChangerAffichage(nullptr, nullptr);
}

}  // namespace
}  // namespace brevanor::test
