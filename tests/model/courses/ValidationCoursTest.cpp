// The validation of course records: each broken rule reported through the message box,
// repaired when correcting, the course deleted when no repair can cure it; a course is left
// alone by the rules it keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "core/services/Verification.h"
#include "model/FauxEmploiDuTemps.h"
#include "model/FauxListes.h"
#include "model/FauxMoteur.h"
#include "model/OutilsCalendriers.h"
#include "model/OutilsGrille.h"
#include "model/OutilsRelations.h"
#include "model/OutilsSubstituts.h"
#include "model/conversion/ConversionBasesAnciennes.h"
#include "model/courses/ValidationCours.h"
#include "model/orders/OrdresParametres.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "model/timetable/weeks/ServicesSubstituts.h"
#include "netbase/NetBase.h"

namespace brevanor::test {

namespace {

using TDHVal = TypeDomaineHebdomadaire;

class TServicesValidationEssai : public IServicesValidationCours {
 public:
  std::vector<std::uint32_t> ConseilsSupprimes;
  bool ConseilConnu(std::uint32_t cours, bool& existe) override {
    existe = std::find(ConseilsSupprimes.begin(), ConseilsSupprimes.end(), cours) == ConseilsSupprimes.end();
    return true;
  }
};

class ValidationCours : public BaseRelationsEssai {
 protected:
  void SetUp() override {
    BaseRelationsEssai::SetUp();
    moteur.Base = base;
    listes.Base = base;
    InstallerServicesListes(contexte, 0, &listes);
    InstallerServicesMoteur(contexte, 0, &moteur);
    calendriersReels = ServicesEmploiDuTemps(contexte, 0).Calendriers;
    ServicesEmploiDuTemps(contexte, 0).Calendriers = &calendriers;
    calendriers.Periodes[0] = TDHVal::AnneeEntiere();
    grille.Valeur = GrilleEssai(30, 20, {0, 1, 2, 3, 4});
    grille.Valeur.SemainesFeriees = TDHVal::Intervalle(10, 11);
    ServicesParametres(contexte, 0).Grille = &grille;
    ServicesSubstituts(contexte, 0).Liens = &substituts;
    InstallerServicesValidationCours(contexte, 0, &services);
    ServicesCours(contexte, 0).ModaliteParDefaut = modalite;
    ServicesCours(contexte, 0).DisciplineVide = discipline;
    DialoguesDonnees(contexte).AfficherMessage = [this](const std::string& texte, std::uint8_t, std::uint8_t) {
      messages.push_back(texte);
      return 1;
    };
    prof = AjouterRessource(GenreProfesseur);
    nonPlace = TCours::NonPlace(base);
  }
  void TearDown() override {
    DialoguesDonnees(contexte).AfficherMessage = nullptr;
    InstallerServicesValidationCours(contexte, 0, nullptr);
    ServicesSubstituts(contexte, 0).Liens = nullptr;
    ServicesParametres(contexte, 0).Grille = nullptr;
    ServicesEmploiDuTemps(contexte, 0).Calendriers = calendriersReels;
    InstallerServicesListes(contexte, 0, nullptr);
    InstallerServicesMoteur(contexte, 0, nullptr);
    BaseRelationsEssai::TearDown();
  }
  // A placed course with a teacher, so that it breaks no rule.
  std::uint32_t Cours(std::uint32_t place = 3, std::uint32_t duree = 2) {
    const std::uint32_t c = CreerCours(Modele(place, duree));
    AjouterRelation(c, GenreProfesseur, prof);
    return c;
  }
  // Changes the stored record straight in the table, as a base file could hold it.
  void Forcer(std::uint32_t cours, const std::function<void(TypeCours&)>& changement) {
    TypeCours c = Lire(cours);
    changement(c);
    ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), cours, &c));
  }
  bool Verifier(std::uint32_t cours, bool corriger) {
    messages.clear();
    return VerifierCours(&contexte, 0, cours, corriger, true);
  }
  std::string Numero(std::uint32_t cours) const { return "Cours : N°" + std::to_string(cours) + ";"; }

  TFauxMoteur moteur;
  TFauxListes listes;
  TFauxCalendriersEdt calendriers;
  ICalendriersEmploiDuTemps* calendriersReels = nullptr;
  TGrilleFixe grille;
  TFauxLiensSubstitut substituts{nullptr};
  TServicesValidationEssai services;
  std::vector<std::string> messages;
  std::uint32_t prof = 0, nonPlace = 0;
};

// A sound course passes every rule, silently and without a change.
TEST_F(ValidationCours, ASoundCoursePassesUntouched) {
  const std::uint32_t c = Cours();
  const TypeCours avant = Lire(c);
  EXPECT_TRUE(Verifier(c, true));
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(TCours::ChampsModifies(avant, Lire(c)), 0u);
}

// Duration 0 has no repair: reported only without correcting, deleted when correcting.
TEST_F(ValidationCours, ACourseOfDurationZeroIsReportedOrDeleted) {
  const std::uint32_t c = Cours();
  Forcer(c, [](TypeCours& m) { m.Duree = 0; });
  EXPECT_FALSE(Verifier(c, false));
  EXPECT_EQ(messages, (std::vector<std::string>{"Durée 0 pour le cours " + Numero(c)}));
  EXPECT_TRUE(TCours::Existe(base, c));

  EXPECT_FALSE(Verifier(c, true));
  EXPECT_EQ(messages, (std::vector<std::string>{"Durée 0 pour le cours " + Numero(c),
                                                "Correction impossible pour le cours " + Numero(c)}));
  EXPECT_FALSE(TCours::Existe(base, c));
}

// A reference naming nothing goes to its none value; a required one whose none value is not
// a record either cannot be cured, and the course goes.
TEST_F(ValidationCours, BrokenReferencesAreRepairedOrTheCourseDeleted) {
  struct Cas {
    const char* Message;
    std::uint32_t TypeCours::*Champ;
    std::uint32_t Attendu;  // after the repair; 0 with Supprime
    bool Supprime;
  };
  const Cas cas[] = {
      {"NumeroDiscipline incorrect pour le cours ", &TypeCours::Discipline, discipline, false},
      {"NumeroSite incorrect pour le cours ", &TypeCours::Site, 0, false},
      {"NumeroModalite incorrect pour le cours ", &TypeCours::Modalite, modalite, false},
      // The none subject of this base is 0, which names no subject.
      {"NumeroMatiere incorrect pour le cours ", &TypeCours::Matiere, 0, true},
  };
  for (const Cas& k : cas) {
    const std::uint32_t c = Cours();
    Forcer(c, [&](TypeCours& m) {
      m.*(k.Champ) = 999;
      if (k.Supprime) {  // off the grid: its deletion takes nothing off it
        m.Etat = EC_NonPlace;
        m.Place = nonPlace;
        m.DomaineCours = {};
      }
    });
    EXPECT_FALSE(Verifier(c, true)) << k.Message;
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages[0], k.Message + Numero(c));
    if (k.Supprime) {
      EXPECT_EQ(messages.size(), 2u) << k.Message;
      EXPECT_FALSE(TCours::Existe(base, c)) << k.Message;
      continue;
    }
    EXPECT_EQ(messages.size(), 1u) << k.Message;
    EXPECT_EQ(Lire(c).*(k.Champ), k.Attendu) << k.Message;
    EXPECT_TRUE(Verifier(c, true)) << k.Message;  // cured
  }
}

// A father without a child becomes a simple failed course off the grid, of week kind Q;
// the next run finds nothing more to say.
TEST_F(ValidationCours, AFatherWithoutChildBecomesAFailedSimpleCourse) {
  TypeCours m = Modele(4, 2);
  m.Parente = PC_CoursPere;
  m.Periode = PS_SemaineA;
  m.ModeRepartitionReel = 5;
  const std::uint32_t pere = CreerCours(m);
  AjouterRelation(pere, GenreProfesseur, prof);
  ASSERT_EQ(Lire(pere).Parente, PC_CoursPere);

  EXPECT_FALSE(Verifier(pere, false));
  EXPECT_EQ(messages, (std::vector<std::string>{"Cours père sans fils (" + Numero(pere) + ")"}));
  EXPECT_EQ(Lire(pere).Parente, PC_CoursPere);  // reported only

  EXPECT_FALSE(Verifier(pere, true));
  const TypeCours apres = Lire(pere);
  EXPECT_EQ(apres.Parente, PC_CoursSimple);
  EXPECT_EQ(apres.Place, nonPlace);
  EXPECT_EQ(apres.Etat, EC_EnEchec);
  EXPECT_EQ(apres.Periode, PS_SemaineQ);
  EXPECT_TRUE(apres.DomaineCours.EstVide());
  EXPECT_TRUE(Verifier(pere, true)) << (messages.empty() ? "" : messages[0]);
}

// With no calendar, calendar 0 is valid; once a calendar exists every course is given one.
TEST_F(ValidationCours, OnceACalendarExistsEveryCourseGetsOne) {
  const std::uint32_t a = Cours(), b = Cours(8);
  EXPECT_TRUE(VerifierTableCours(&contexte, 0, true, true));
  EXPECT_TRUE(messages.empty());

  const std::uint32_t calendrier = CalendrierEssai(base, 1);
  calendriers.Periodes[calendrier] = TDHVal::AnneeEntiere();
  EXPECT_FALSE(VerifierTableCours(&contexte, 0, true, true));
  EXPECT_EQ(messages, (std::vector<std::string>{"NumeroCalendrier incorrect pour le cours " + Numero(a),
                                                "NumeroCalendrier incorrect pour le cours " + Numero(b)}));
  EXPECT_EQ(Lire(a).Calendrier, calendrier);
  EXPECT_EQ(Lire(b).Calendrier, calendrier);
  messages.clear();
  EXPECT_TRUE(VerifierTableCours(&contexte, 0, true, true));
}

// A child that starts inside its father but ends after it is shortened to end with it; one
// that starts at or beyond the father's end cannot be repaired and is deleted.
TEST_F(ValidationCours, AChildEndingAfterItsFatherIsShortenedOrDeleted) {
  TypeCours m = Modele(2, 6);
  m.Parente = PC_CoursPere;
  m.ModeRepartitionReel = 5;
  const std::uint32_t pere = CreerCours(m);
  AjouterRelation(pere, GenreProfesseur, prof);
  const std::uint32_t long_ = CreerFils(pere, 4), loin = CreerFils(pere, 1);
  Forcer(long_, [](TypeCours& f) { f.Duree = 4; });  // steps 4 to 7 of a father of 6
  Forcer(loin, [](TypeCours& f) { f.Place = 6; });

  EXPECT_FALSE(Verifier(long_, false));
  EXPECT_EQ(messages, (std::vector<std::string>{"Le cours fils finit au dela de son père " + Numero(long_)}));
  EXPECT_FALSE(Verifier(long_, true));
  EXPECT_EQ(Lire(long_).Duree, 2u);
  EXPECT_EQ(Lire(long_).Place, 4u);
  EXPECT_TRUE(Verifier(long_, true));

  EXPECT_FALSE(Verifier(loin, true));
  EXPECT_EQ(messages, (std::vector<std::string>{"Le cours fils finit au dela de son père " + Numero(loin),
                                                "Correction impossible pour le cours " + Numero(loin) +
                                                    " cours père mis en échec et dépersonnalisé."}));
  EXPECT_FALSE(TCours::Existe(base, loin));
  EXPECT_TRUE(TCours::Existe(base, pere));
}

// A placed course of week kind Q with weeks outside the holidays comes off the grid; one
// whose weeks are all holiday weeks is left as it is.
TEST_F(ValidationCours, APlacedWeekQCourseOutsideHolidaysComesOffTheGrid) {
  const std::uint32_t q = Cours(), vacances = Cours(8);
  Forcer(q, [](TypeCours& m) { m.Periode = PS_SemaineQ; });
  Forcer(vacances, [](TypeCours& m) {
    m.Periode = PS_SemaineQ;
    m.DomainePotentiel = TDHVal::Intervalle(10, 11);
    m.DomaineCours = m.DomainePotentiel;
  });
  EXPECT_TRUE(Verifier(vacances, true));
  EXPECT_FALSE(Verifier(q, true));
  EXPECT_EQ(messages, (std::vector<std::string>{"PeriodeQ pour le cours placé " + Numero(q)}));
  const TypeCours apres = Lire(q);
  EXPECT_EQ(apres.Etat, EC_NonPlace);
  EXPECT_EQ(apres.Place, nonPlace);
  EXPECT_EQ(apres.Periode, PS_SemaineQ);
  EXPECT_TRUE(apres.DomaineCours.EstVide());
}

// A course ending after the last step of its day comes off the grid.
TEST_F(ValidationCours, ACourseEndingAfterItsDayComesOffTheGrid) {
  const std::uint32_t c = Cours(18, 3);  // steps 18 to 20 of a day of 20
  EXPECT_FALSE(Verifier(c, true));
  EXPECT_EQ(messages, (std::vector<std::string>{"Le cours finit au dela de la fin de la journée " + Numero(c)}));
  EXPECT_EQ(Lire(c).Etat, EC_NonPlace);
  EXPECT_EQ(Lire(c).Place, nonPlace);
  EXPECT_TRUE(Verifier(c, true));
}

// Duplicated group names are listed once each in sorted order, then cleared.
TEST_F(ValidationCours, DuplicatedGroupNamesAreListedSortedAndCleared) {
  const std::uint32_t c = Cours();
  for (const char* nom : {"Latin", "Grec", "Latin", "Grec", "Seul"})
    AjouterRelation(c, GenreGroupe, AjouterRessource(GenreGroupe), TDHVal::AnneeEntiere(), nom);
  EXPECT_FALSE(Verifier(c, false));
  EXPECT_EQ(messages, (std::vector<std::string>{"Duplication du(es) nom(s) de groupe précisé(s)  \"Grec\"  \"Latin\"  "
                                                "pour le cours numero " +
                                                std::to_string(c)}));
  EXPECT_FALSE(Verifier(c, true));
  EXPECT_TRUE(Verifier(c, true)) << (messages.empty() ? "" : messages[0]);
  std::vector<std::string> restants;
  for (std::uint32_t r : TRelationCoursRessource::RelationsDuCours(base, c))
    restants.push_back(TRelationCoursRessource::GetNomGroupe(base, r));
  EXPECT_EQ(std::count(restants.begin(), restants.end(), "Seul"), 1);
  EXPECT_EQ(std::count(restants.begin(), restants.end(), ""), 5);
}

// After the duplicated names of a father are cleared, two children starting on one step of
// it in weeks that meet make it a simple course, its children deleted; children of weeks A
// and B never meet, one of week kind AB or Q meets both. Without correcting nothing changes.
TEST_F(ValidationCours, AFatherWhoseChildrenShareAStepBecomesSimple) {
  struct Cas {
    std::uint32_t PlaceUn;
    std::uint8_t PeriodeUn;
    std::uint32_t PlaceDeux;
    std::uint8_t PeriodeDeux;
    bool Simple;
  };
  const Cas cas[] = {
      {0, PS_SemaineA, 0, PS_SemaineA, true},    {2, PS_SemaineB, 2, PS_SemaineB, true},
      {0, PS_SemaineA, 0, PS_SemaineB, false},   {1, PS_SemaineAB, 1, PS_SemaineB, true},
      {3, PS_SemaineQ, 3, PS_SemaineA, true},    {0, PS_SemaineAB, 0, PS_SemaineQ, true},
      {0, PS_SemaineAB, 1, PS_SemaineAB, false}, {0, PS_SemaineA, 2, PS_SemaineA, false},
  };
  for (const Cas& k : cas) {
    const std::string quoi = std::to_string(k.PlaceUn) + "/" + std::to_string(k.PeriodeUn) + " " +
                             std::to_string(k.PlaceDeux) + "/" + std::to_string(k.PeriodeDeux);
    TypeCours p = Modele(2, 4);
    p.Parente = PC_CoursPere;
    p.ModeRepartitionReel = 5;
    const std::uint32_t pere = CreerCours(p);
    AjouterRelation(pere, GenreProfesseur, prof);
    for (int i = 0; i < 2; ++i)
      AjouterRelation(pere, GenreGroupe, AjouterRessource(GenreGroupe), TDHVal::AnneeEntiere(), "Latin");
    const std::uint32_t un = CreerFils(pere, k.PlaceUn), deux = CreerFils(pere, k.PlaceDeux);
    Forcer(un, [&](TypeCours& f) { f.Periode = k.PeriodeUn; });
    Forcer(deux, [&](TypeCours& f) { f.Periode = k.PeriodeDeux; });
    const std::string message =
        "Duplication du(es) nom(s) de groupe précisé(s)  \"Latin\"  pour le cours numero " + std::to_string(pere);

    EXPECT_FALSE(Verifier(pere, false)) << quoi;
    EXPECT_EQ(messages, std::vector<std::string>{message}) << quoi;
    EXPECT_EQ(Lire(pere).Parente, PC_CoursPere) << quoi;
    EXPECT_TRUE(TCours::Existe(base, un) && TCours::Existe(base, deux)) << quoi;

    EXPECT_FALSE(Verifier(pere, true)) << quoi;
    EXPECT_EQ(messages, std::vector<std::string>{message}) << quoi;
    for (std::uint32_t r : TRelationCoursRessource::RelationsDuCours(base, pere))
      EXPECT_EQ(TRelationCoursRessource::GetNomGroupe(base, r), "") << quoi;
    const TypeCours apres = Lire(pere);
    EXPECT_EQ(apres.Parente, k.Simple ? PC_CoursSimple : PC_CoursPere) << quoi;
    EXPECT_EQ(TCours::Existe(base, un), !k.Simple) << quoi;
    EXPECT_EQ(TCours::Existe(base, deux), !k.Simple) << quoi;
    EXPECT_EQ(apres.Etat, EC_Pose) << quoi;  // the conversion keeps a free place
    EXPECT_EQ(apres.Place, p.Place) << quoi;
    EXPECT_TRUE(Verifier(pere, true)) << quoi << (messages.empty() ? "" : messages[0]);
  }
}

// A placed father whose conversion is refused (its place would collide as a simple course)
// comes off the grid, its week kind A becomes Q, and the conversion is tried again.
TEST_F(ValidationCours, AFatherRefusedAsSimpleComesOffTheGridFirst) {
  TypeCours p = Modele(2, 4);
  p.Parente = PC_CoursPere;
  p.ModeRepartitionReel = 5;
  p.Periode = PS_SemaineA;
  const std::uint32_t pere = CreerCours(p);
  AjouterRelation(pere, GenreProfesseur, prof);
  AjouterRelation(pere, GenreGroupe, AjouterRessource(GenreGroupe), TDHVal::AnneeEntiere(), "Grec");
  AjouterRelation(pere, GenreGroupe, AjouterRessource(GenreGroupe), TDHVal::AnneeEntiere(), "Grec");
  const std::uint32_t un = CreerFils(pere, 1), deux = CreerFils(pere, 1);
  listes.ReponsePlacement = false;  // every place collides

  EXPECT_FALSE(Verifier(pere, true));
  const TypeCours apres = Lire(pere);
  EXPECT_EQ(apres.Parente, PC_CoursSimple);
  EXPECT_FALSE(TCours::Existe(base, un));
  EXPECT_FALSE(TCours::Existe(base, deux));
  EXPECT_EQ(apres.Etat, EC_NonPlace);
  EXPECT_EQ(apres.Place, nonPlace);
  EXPECT_EQ(apres.Periode, PS_SemaineQ);
  EXPECT_TRUE(apres.DomaineCours.EstVide());
  listes.ReponsePlacement.reset();
  EXPECT_TRUE(Verifier(pere, true)) << (messages.empty() ? "" : messages[0]);
}

// Councils and substitution courses: a council whose council is gone, a substitution course
// off the grid, are deleted when correcting; the walk goes on past the deleted courses.
TEST_F(ValidationCours, TheWalkDeletesCouncilsAndSubstitutionsThatCannotStand) {
  const std::uint32_t sain = Cours();
  TypeCours m = Modele(5, 2);
  m.StatutCours = SC_ConseilDeClasse;
  const std::uint32_t conseil = CreerCours(m);
  m.StatutCours = SC_Remplacement;
  m.Etat = EC_NonPlace;
  m.Place = nonPlace;
  m.DomaineCours = {};
  const std::uint32_t substitut = CreerCours(m);
  services.ConseilsSupprimes = {conseil};

  EXPECT_FALSE(VerifierTableCours(&contexte, 0, false, true));
  EXPECT_EQ(messages, (std::vector<std::string>{"Le conseil de classe n'existe pas pour le cours " + Numero(conseil),
                                                "Etat non placé pour le cours substitut"}));
  EXPECT_TRUE(TCours::Existe(base, conseil));
  messages.clear();
  EXPECT_FALSE(VerifierTableCours(&contexte, 0, true, false));
  EXPECT_TRUE(messages.empty());  // nothing shown without Afficher
  EXPECT_FALSE(TCours::Existe(base, conseil));
  EXPECT_FALSE(TCours::Existe(base, substitut));
  EXPECT_TRUE(TCours::Existe(base, sain));
  EXPECT_TRUE(VerifierTableCours(&contexte, 0, true, true));
}


// The course table's verification runs the validation: correcting and showing as asked.
TEST_F(ValidationCours, TheTableVerificationIsTheValidation) {
  const std::uint32_t sain = Cours(), nul = Cours(8);
  Forcer(nul, [](TypeCours& m) { m.Duree = 0; });
  auto options = CreerPossede<TOptionsVerification>(
      OV_Globale, OptionVerification(OV_AvecMessage) | OptionVerification(OV_AvecCorrection), false);
  TErreur* e = TableCours()->Verifier(options.get());
  EXPECT_NE(e, nullptr);
  Liberer(e);
  EXPECT_EQ(messages.size(), 2u);
  EXPECT_FALSE(TCours::Existe(base, nul));
  EXPECT_TRUE(TCours::Existe(base, sain));
  e = TableCours()->Verifier(options.get());
  EXPECT_EQ(e, nullptr);
  Liberer(e);
}

// Rules whose repair is a field or two: each message, then the course cured.
TEST_F(ValidationCours, FieldRepairsCureTheCourse) {
  struct Cas {
    const char* Message;  // the dump of the course's number follows
    bool AvecPere;        // the course is a child of a father of 6 steps
    std::function<void(TypeCours&)> Casser;
    std::function<bool(const TypeCours&)> Gueri;
  };
  const std::uint32_t np = nonPlace;
  const Cas cas[] = {
      {"Place < NONPLACE pour le cours non placé ", false,
       [](TypeCours& m) {
         m.Etat = EC_NonPlace;
         m.DomaineCours = {};
       },
       [np](const TypeCours& m) { return m.Place == np; }},
      {"DomaineCours vide pour le cours placé ", false, [](TypeCours& m) { m.DomaineCours = {}; },
       // Week kind AB is kept; another would become Q.
       [np](const TypeCours& m) { return m.Etat == EC_NonPlace && m.Place == np && m.Periode == PS_SemaineAB; }},
      {"Le cours fils ne peut avoir le flag C_BitRessourceInutilisee ", true,
       [](TypeCours& m) { m.InfosCours = C_BitRessourceInutilisee; },
       [](const TypeCours& m) { return m.InfosCours == 0; }},
      {"Etat cours fils différent de l'état de son père ", true, [](TypeCours& m) { m.Etat = EC_Impose; },
       [](const TypeCours& m) { return m.Etat == EC_Pose && m.DomaineCours == TDHVal::AnneeEntiere(); }},
  };
  for (const Cas& k : cas) {
    std::uint32_t c = 0;
    if (k.AvecPere) {
      TypeCours p = Modele(2, 6);
      p.Parente = PC_CoursPere;
      p.ModeRepartitionReel = 5;
      const std::uint32_t pere = CreerCours(p);
      AjouterRelation(pere, GenreProfesseur, prof);
      c = CreerFils(pere, 1);
    } else {
      c = Cours();
    }
    Forcer(c, k.Casser);
    EXPECT_FALSE(Verifier(c, true)) << k.Message;
    EXPECT_EQ(messages, (std::vector<std::string>{k.Message + Numero(c)}));
    EXPECT_TRUE(k.Gueri(Lire(c))) << k.Message;
    EXPECT_TRUE(Verifier(c, true)) << k.Message << (messages.empty() ? "" : messages[0]);
  }
  // The distribution in force of a simple course: its message gives the number alone.
  const std::uint32_t c = Cours();
  Forcer(c, [](TypeCours& m) { m.ModeRepartitionReel = 5; });
  EXPECT_FALSE(Verifier(c, true));
  EXPECT_EQ(messages, (std::vector<std::string>{"ModeRepartitionReel incorrect pour le cours numero " + std::to_string(c)}));
  EXPECT_EQ(Lire(c).ModeRepartitionReel, 0u);
}

// One rule alone, as the conversion of older bases runs it: the parentage a course's record
// claims is put back to what the course links say; a council rule leaves other courses. The
// load's conversion of a base of the current version runs the parentage on every course.
TEST_F(ValidationCours, TheParentageRuleAloneFollowsTheCourseLinks) {
  const std::uint32_t c = Cours();
  Forcer(c, [](TypeCours& m) { m.Parente = PC_CoursFils; });
  messages.clear();
  EXPECT_TRUE(VerifierRegleCours(&contexte, 0, c, TRegleValidationCours::Conseil, true, true));
  EXPECT_FALSE(VerifierRegleCours(&contexte, 0, c, TRegleValidationCours::Parente, false, true));
  EXPECT_EQ(Lire(c).Parente, PC_CoursFils);  // reported only
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].rfind("Désynchronisation entre Parente / NumeroCoursPere", 0), 0u) << messages[0];
  EXPECT_FALSE(VerifierRegleCours(&contexte, 0, c, TRegleValidationCours::Parente, true, false));
  EXPECT_EQ(Lire(c).Parente, PC_CoursSimple);
  EXPECT_TRUE(VerifierRegleCours(&contexte, 0, c, TRegleValidationCours::Parente, true, false));

  const std::uint32_t d = Cours(8);
  Forcer(d, [](TypeCours& m) { m.Parente = PC_CoursFils; });
  base->PrendreEnteteFichier(VersionProgrammeBase());
  ConvertirBaseAncienne(contexte, 0);
  EXPECT_EQ(Lire(d).Parente, PC_CoursSimple);
}

// The conversion of a base before 10.0.5.0 puts a normal course that is not placed at NONPLACE;
// one of a base whose header is older than 14.0.1.14 deletes a substitution course that is not
// placed. At their thresholds the courses are left.
TEST_F(ValidationCours, TheNotPlacedRulesAloneRunBelowTheirThresholds) {
  const auto nonPlaceA = [&](std::uint32_t place) {
    const std::uint32_t c = Cours();
    Forcer(c, [&](TypeCours& m) {
      m.Etat = EC_NonPlace;
      m.Place = place;
      m.DomaineCours = {};
    });
    return c;
  };
  const std::uint32_t c = nonPlaceA(5);
  messages.clear();
  EXPECT_FALSE(VerifierRegleCours(&contexte, 0, c, TRegleValidationCours::NonPlace, false, true));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].rfind("Place < NONPLACE pour le cours non placé", 0), 0u) << messages[0];
  EXPECT_EQ(Lire(c).Place, 5u);
  for (const std::uint32_t build : {0u, 9u}) {
    const std::uint32_t d = nonPlaceA(6);
    base->PrendreEnteteFichier(TVersionLogiciel::Nouvelle("ZOK", 10, 0, build == 0 ? 5 : 4, build));
    ConvertirBaseAncienne(contexte, 0);
    EXPECT_EQ(Lire(d).Place, build == 0 ? 6u : nonPlace) << build;
  }

  for (const std::uint32_t build : {14u, 13u}) {
    TypeCours m = Modele(5, 2);
    m.StatutCours = SC_Remplacement;
    m.Etat = EC_NonPlace;
    m.Place = nonPlace;
    m.DomaineCours = {};
    const std::uint32_t substitut = CreerCours(m);
    const std::uint32_t normal = nonPlaceA(nonPlace);
    base->PrendreEnteteFichier(TVersionLogiciel::Nouvelle("ZOK", 14, 0, 1, build));
    ConvertirBaseAncienne(contexte, 0);
    EXPECT_EQ(TCours::Existe(base, substitut), build == 14) << build;
    EXPECT_TRUE(TCours::Existe(base, normal));
  }
}

// A child's teacher that its father lacks is taken off the child when it would clash with
// the father's resources (or nothing says it would not), else given to the father.
TEST_F(ValidationCours, AChildsResourceMissingInTheFatherGoesToOneOfThem) {
  class TSansConflit : public TServicesValidationEssai {
   public:
    bool RessourceEnConflitAvecPere(std::uint32_t, std::uint8_t, std::uint32_t) override { return false; }
  };
  TSansConflit sansConflit;
  for (bool conflit : {true, false}) {
    InstallerServicesValidationCours(contexte, 0, conflit ? static_cast<IServicesValidationCours*>(&services) : &sansConflit);
    TypeCours p = Modele(2, 6);
    p.Parente = PC_CoursPere;
    p.ModeRepartitionReel = 5;
    const std::uint32_t pere = CreerCours(p);
    AjouterRelation(pere, GenreProfesseur, prof);
    const std::uint32_t fils = CreerFils(pere, 1);
    const std::uint32_t autreProf = AjouterRessource(GenreProfesseur);
    AjouterRelation(fils, GenreProfesseur, autreProf);
    AjouterRelation(fils, GenreGroupe, AjouterRessource(GenreGroupe));  // a course keeps a resource
    EXPECT_FALSE(Verifier(fils, true)) << conflit;
    EXPECT_EQ(messages, (std::vector<std::string>{"Cours fils avec ressources pas dans le père (" + Numero(fils) + ")"}));
    const auto aLeProf = [&](std::uint32_t cours) {
      return !TRelationCoursRessource::RelationsDuCoursPourRessource(base, cours, GenreProfesseur, autreProf).empty();
    };
    EXPECT_EQ(aLeProf(fils), !conflit);
    EXPECT_EQ(aLeProf(pere), !conflit);
  }
}


// With no services installed the base answers from its relations: a teacher the father lacks
// goes to the father, a class whose part the father has is taken off the child.
TEST_F(ValidationCours, WithoutServicesTheBaseJudgesTheChildsResources) {
  InstallerServicesValidationCours(contexte, 0, nullptr);
  TypeCours p = Modele(2, 6);
  p.Parente = PC_CoursPere;
  p.ModeRepartitionReel = 5;
  const std::uint32_t pere = CreerCours(p);
  AjouterRelation(pere, GenreProfesseur, prof);
  const std::uint32_t classe = AjouterRessource(GenreClasse), partie = AjouterRessource(GenrePartieDeClasse);
  ressources.Liees[{GenreClasse, classe}].push_back({GenrePartieDeClasse, partie});
  AjouterRelation(pere, GenrePartieDeClasse, partie);
  const std::uint32_t fils = CreerFils(pere, 1);
  const std::uint32_t autreProf = AjouterRessource(GenreProfesseur);
  AjouterRelation(fils, GenreProfesseur, autreProf);
  AjouterRelation(fils, GenreClasse, classe);
  const auto a = [&](std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource) {
    return !TRelationCoursRessource::RelationsDuCoursPourRessource(base, cours, genre, ressource).empty();
  };
  // Each run repairs one resource; a third finds the child within its father.
  for (int passe = 0; passe < 3; ++passe)
    if (Verifier(fils, true)) break;
  EXPECT_TRUE(Verifier(fils, true));
  EXPECT_TRUE(a(pere, GenreProfesseur, autreProf));
  EXPECT_TRUE(a(fils, GenreProfesseur, autreProf));
  EXPECT_FALSE(a(fils, GenreClasse, classe));
  EXPECT_FALSE(a(pere, GenreClasse, classe));
}


// Possible weeks outside the calendar's periods are cut to them, then the placed weeks
// follow; a calendar with no period says nothing, and its courses keep their weeks.
TEST_F(ValidationCours, WeeksOutsideTheCalendarsPeriodsAreCut) {
  const std::uint32_t avecPeriodes = CalendrierEssai(base, 1), sansPeriode = CalendrierEssai(base, 2);
  calendriers.Periodes[avecPeriodes] = TDHVal::Intervalle(1, 30);
  const std::uint32_t c = Cours(), libre = Cours(8);
  Forcer(c, [&](TypeCours& m) { m.Calendrier = avecPeriodes; });
  Forcer(libre, [&](TypeCours& m) { m.Calendrier = sansPeriode; });
  EXPECT_TRUE(Verifier(libre, true));

  EXPECT_FALSE(Verifier(c, true));
  EXPECT_EQ(messages, (std::vector<std::string>{"DomainePotentiel incorrect pour le cours " + Numero(c)}));
  EXPECT_EQ(Lire(c).DomainePotentiel, TDHVal::Intervalle(1, 30));
  EXPECT_FALSE(Verifier(c, true));  // the next run: the placed weeks
  EXPECT_EQ(messages, (std::vector<std::string>{"DomaineCours incorrect pour le cours placé " + Numero(c)}));
  EXPECT_EQ(Lire(c).DomaineCours, TDHVal::Intervalle(1, 30));
  EXPECT_TRUE(Verifier(c, true));
}


// A simple course without a resource on any week is reported, never repaired nor deleted.
TEST_F(ValidationCours, ACourseWithoutResourceIsOnlyReported) {
  const std::uint32_t c = CreerCours(Modele());
  AjouterRelation(c, GenreProfesseur, prof, TDHVal{});  // a relation on no week
  for (bool corriger : {false, true}) {
    EXPECT_FALSE(Verifier(c, corriger));
    EXPECT_EQ(messages, (std::vector<std::string>{"Cours sans ressource " + Numero(c)}));
    EXPECT_TRUE(TCours::Existe(base, c));
  }
}

}  // namespace

}  // namespace brevanor::test
