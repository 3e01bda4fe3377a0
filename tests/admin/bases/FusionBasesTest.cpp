// The merge of another base file into the open base, on two schools built through the orders:
// resources of the same name are found again, not duplicated, and the courses come along with
// their places; a refusal (first day, password), a cancelled option choice or a broken file
// leave the destination, its file and its journal as they were, with no report. The week shift
// between two school years and the dates of a converted year are checked on their own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "admin/bases/ChoixOptionsFusion.h"
#include "admin/bases/EcolesFusionEssai.h"
#include "admin/bases/FusionBases.h"
#include "core/objects/Calendrier.h"
#include "engine/EcolesPlaceesEssai.h"
#include "engine/OutilsEcoleOrdres.h"
#include "engine/constraints/MoteurBase.h"
#include "engine/constraints/subjects/RelationsClasseMatiere.h"
#include "model/establishment/AdaptationAnnee.h"
#include "model/OutilsFusion.h"
#include "model/courses/Cours.h"
#include "model/courses/Professeurs.h"
#include "model/orders/Genres.h"
#include "model/reference/Etablissements.h"
#include "model/people/HachagesMotsDePasse.h"
#include "model/people/Utilisateurs.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/OrdresCoursSurModele.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "model/timetable/weeks/RelationCoursSubstitut.h"
#include "model/timetable/weeks/ServicesSubstituts.h"
#include "model/timetable/weeks/Substituts.h"
#include "core/services/ObjetEvent.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetDonnee.h"
#include "kernel/Traduire.h"
#include "platform/Dates.h"
#include "platform/MotsDePasse.h"

namespace brevanor::test {
namespace {

class FusionBasesEcoles : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-fusion-" + std::to_string(::getpid()) + "-" + test->name());
    std::filesystem::create_directories(Dossier);
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier / "ecole.ZOK");
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(3, 2, 3, 2, 3), ecole))
        << ecole.Erreur;
    std::string erreur;
    ASSERT_NE(InstallerMoteurBase(contexte, 0, &erreur), nullptr) << erreur;
    ASSERT_EQ(PlacerCours(*TEmploiDuTemps::Instance(contexte, 0), ecole.Cours[0], 2, PS_SemaineAB,
                          TypeDomaineHebdomadaire::AnneeEntiere(), 0, 0)
                  .Refuse,
              0);
    ASSERT_EQ(base->Enregistrer(), nullptr);
  }
  void TearDown() override {
    LibererMoteurBase(contexte, 0);
    std::error_code ec;
    std::filesystem::remove_all(Dossier, ec);
  }
  // The other school, in a file of its own: the same names as this one and a course more;
  // `avant` changes its settings before it is saved.
  std::filesystem::path Autre(const std::function<void(TNetBaseZoK*)>& avant = {}) {
    const std::filesystem::path fichier = Dossier / "autre.ZOK";
    EcrireAutreEcole(fichier, 4, [&](TContexteApplication& autre, TNetBaseZoK* b, essai::TEcoleConstruite& e) {
      std::string erreur;
      ASSERT_NE(InstallerMoteurBase(autre, 0, &erreur), nullptr) << erreur;
      EXPECT_EQ(PlacerCours(*TEmploiDuTemps::Instance(autre, 0), e.Cours[1], 44, PS_SemaineAB,
                            TypeDomaineHebdomadaire::AnneeEntiere(), 0, 0)
                    .Refuse,
                0);
      if (avant) avant(b);
      LibererMoteurBase(autre, 0);
    });
    return fichier;
  }
  std::uint32_t Nombre(const char* table) { return TableDuGenre(base, table)->NombreArticles(); }
  // The destination as it is: its records and its file (journal included).
  std::pair<std::vector<std::uint8_t>, std::vector<char>> Etat() {
    return {InstantaneGenres(base), LireOctets(Dossier / "ecole.ZOK")};
  }

  std::filesystem::path Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitLisibleEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  TServicesFusionEssai services;
};

TEST_F(FusionBasesEcoles, ResourcesOfTheSameNameAreFoundAgainAndTheCoursesComeWithTheirPlaces) {
  const std::filesystem::path autre = Autre();
  const std::uint32_t professeurs = Nombre("PROFESSEUR"), salles = Nombre("SALLE"), classes = Nombre("CLASSE");
  const std::uint32_t cours = TCours::NombreCoursHorsFils(base);
  ASSERT_TRUE(FusionnerAvecBase(contexte, autre.string(), services)) << ::testing::PrintToString(services.Messages);
  EXPECT_TRUE(services.Messages.empty()) << ::testing::PrintToString(services.Messages);
  // Same calendars, no daily data: no option window.
  EXPECT_EQ(services.Choix, 0);
  EXPECT_EQ(Nombre("PROFESSEUR"), professeurs);
  EXPECT_EQ(Nombre("SALLE"), salles);
  EXPECT_EQ(Nombre("CLASSE"), classes);
  EXPECT_EQ(TCours::NombreCoursHorsFils(base), cours + 4);
  // The other base is closed, this one current again.
  EXPECT_EQ(contexte.NumeroBaseCourante(), 0);
  EXPECT_FALSE(contexte.BaseExiste(1));
  // The course placed in the other base is placed here at its place.
  std::uint32_t placeAutre = 0;
  for (std::uint32_t n = 1; n <= Nombre("COURS") + 64; ++n) {
    TypeCours c;
    if (TCours::Lire(base, n, c) && c.Place == 44 && c.Etat != EC_NonPlace) ++placeAutre;
  }
  EXPECT_EQ(placeAutre, 1u);
  // The report: before, source, after.
  ASSERT_EQ(services.Rapports, 1);
  const TRapportFusion& r = services.Rapport;
  EXPECT_FALSE(r.Conversion());
  EXPECT_EQ(r.Lignes()[1].Avant, static_cast<std::int32_t>(professeurs) - 2);
  EXPECT_EQ(r.Lignes()[1].Apres, r.Lignes()[1].Avant);
  EXPECT_FALSE(r.Different(1));
  // Built records only: 2 subjects, 2 classes, 4 parts, 3 rooms, no group.
  EXPECT_EQ(r.Lignes()[0].Avant, 2);
  EXPECT_EQ(r.Lignes()[2].Avant, 2);
  EXPECT_EQ(r.Lignes()[3].Avant, 4);
  EXPECT_EQ(r.Lignes()[4].Avant, 0);
  EXPECT_EQ(r.Lignes()[6].Avant, 3);
  EXPECT_EQ(r.Lignes()[TRapportFusion::LigneCours].Avant, 3);
  EXPECT_EQ(r.Lignes()[TRapportFusion::LigneCours].Source, 4);
  EXPECT_EQ(r.Lignes()[TRapportFusion::LigneCours].Apres, 7);
  EXPECT_TRUE(r.Different(TRapportFusion::LigneCours));
  EXPECT_EQ(r.Cellules(TRapportFusion::LigneCours)[3], "7");
  EXPECT_EQ(r.Titres().size(), 4u);
  EXPECT_EQ(r.LignesVisibles().size(), 15u);  // no meetings offered
  EXPECT_EQ(r.NomSource, "autre");
}

// The courses the other base had not placed come through the transfer of the places too: a
// course not placed there is not placed here, one failed there is failed here by the merge
// (its former reason, which was the other base's, dropped).
TEST_F(FusionBasesEcoles, CoursesWithoutAPlaceThereAreTakenOffAndMarkedByTheirFormerState) {
  const std::filesystem::path autre = Autre([](TNetBaseZoK* b) {
    TEmploiDuTemps& edt = *TEmploiDuTemps::Instance(*b->Contexte(), 0);
    for (std::uint32_t n = 1; n <= TableDuGenre(b, "COURS")->NombreArticles() + 64; ++n) {
      TypeCours c;
      if (!TCours::Lire(b, n, c) || c.Etat != EC_NonPlace || c.Parente == PC_CoursFils) continue;
      EXPECT_EQ(EchecUnCours(edt, n, 5), 0u);
      break;
    }
  });
  const auto etats = [&] {
    std::vector<std::pair<std::uint8_t, std::uint8_t>> v;
    for (std::uint32_t n = 1; n <= Nombre("COURS") + 64; ++n) {
      TypeCours c;
      if (TCours::Lire(base, n, c) && c.Parente != PC_CoursFils && c.Etat != EC_NonPlace && c.Place != 2 &&
          c.Place != 44)
        v.emplace_back(c.Etat, c.RaisonEchec);
    }
    return v;
  };
  ASSERT_TRUE(etats().empty());
  ASSERT_TRUE(FusionnerAvecBase(contexte, autre.string(), services)) << ::testing::PrintToString(services.Messages);
  EXPECT_EQ(etats(), (std::vector<std::pair<std::uint8_t, std::uint8_t>>{{EC_EnEchec, 0}}));
}

// This base has two establishments, the other one a single establishment without national
// number: the option window asks which establishment receives the data, and the one chosen
// there (through the window's model) is where the other base's establishment goes.
TEST_F(FusionBasesEcoles, ASingleEstablishmentWithoutNumberGoesToTheOneChosenInTheOptions) {
  const std::uint32_t sud = DeuxEtablissements(base);
  ASSERT_FALSE(HasFailure());
  const std::filesystem::path autre = Autre([](TNetBaseZoK* b) {
    ASSERT_TRUE(TEtablissement::ModifierNumeroRNE(b, TEtablissement::NumeroPrincipal(b), ""));
  });
  std::string code;
  services.Choisir = [&](TOptionsFusionZoK& options, TNetBase* destination) {
    TModeleChoixOptionsFusion m(options, {}, {}, {});
    m.PreparerEtablissement(destination);
    code = m.CodeEtablissement;
    ASSERT_TRUE(m.ChoisirEtablissement(destination, sud));
    m.Appliquer(options);
  };
  ASSERT_TRUE(FusionnerAvecBase(contexte, autre.string(), services)) << ::testing::PrintToString(services.Messages);
  ASSERT_EQ(services.Choix, 1);
  EXPECT_NE(services.DrapeauxVus & FusionEtablissementAChoisir, 0);
  EXPECT_EQ(code, "0750001A");  // the main establishment first
  EXPECT_EQ(Nombre("ETABLISSEMENT"), 2u);
  EXPECT_EQ(TEtablissement::NumeroDeNumeroRNE(base, "0750002B"), sud);
}

TEST_F(FusionBasesEcoles, ARefusedMergeLeavesTheBaseItsFileAndItsJournalAsTheyWere) {
  // Refusals before anything is copied: another first day of the week, a refused password.
  const auto avant = Etat();
  const std::filesystem::path jour = Autre([](TNetBaseZoK* b) { b->Infos().PremierJourSemaine() = 1; });
  EXPECT_FALSE(FusionnerAvecBase(contexte, jour.string(), services));
  ASSERT_EQ(services.Messages.size(), 1u);
  EXPECT_NE(services.Messages[0].find(TraduireOuCle("WinFusionErreurPremierJour")), std::string::npos);
  EXPECT_EQ(Etat(), avant);
  EXPECT_FALSE(contexte.BaseExiste(1));

  // A protected other base: three wrong supervisor passwords stop the run.
  services.Messages.clear();
  const std::filesystem::path protegee = Autre([](TNetBaseZoK* b) {
    const std::uint32_t spr = TAccesUtilisateurs::UtilisateurDeCode(b, CodeSuperviseur);
    ASSERT_NE(spr, 0u);
    TResultat* r = TMotDePasseHache::Ecrire(b, ProprietaireMotDePasse::Utilisateur, spr,
                                            platform::HacherMotDePasse("secret"));
    ASSERT_EQ(r, nullptr);
  });
  services.MotsDePasse = {"faux", "autre", "encore", "secret"};
  EXPECT_FALSE(FusionnerAvecBase(contexte, protegee.string(), services));
  EXPECT_EQ(services.Demandes, 3);
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(services.Rapports, 0);

  // A broken file is reported, not read.
  services.Messages.clear();
  const std::filesystem::path casse = Dossier / "casse.ZOK";
  std::ofstream(casse, std::ios::binary) << "ZOK pas une base";
  const auto avantCasse = Etat();
  EXPECT_FALSE(FusionnerAvecBase(contexte, casse.string(), services));
  EXPECT_EQ(services.Messages.size(), 1u);
  EXPECT_EQ(Etat(), avantCasse);
  EXPECT_EQ(services.Rapports, 0);
  EXPECT_EQ(contexte.NumeroBaseCourante(), 0);

  // A forecast structure, a missing file, a login that does not administer: refused at once.
  services.Messages.clear();
  EXPECT_FALSE(FusionnerAvecBase(contexte, (Dossier / "x.Str.ZoK").string(), services));
  EXPECT_FALSE(FusionnerAvecBase(contexte, (Dossier / "absente.ZOK").string(), services));
  services.Administrateur = false;
  EXPECT_FALSE(FusionnerAvecBase(contexte, jour.string(), services));
  EXPECT_EQ(services.Messages.size(), 3u);
  EXPECT_EQ(Etat(), avantCasse);
}

TEST_F(FusionBasesEcoles, ACancelledOptionChoiceLeavesEverythingAsItWasWithNoReport) {
  // Other school-year dates: flag 2, the option window shown, and cancelled.
  const std::filesystem::path autre = Autre([](TNetBaseZoK* b) {
    b->Infos().DebutAnnee() += 7;
    b->Infos().FinAnnee() += 7;
  });
  const auto avant = Etat();
  services.AccepterOptions = false;
  EXPECT_FALSE(FusionnerAvecBase(contexte, autre.string(), services));
  EXPECT_EQ(services.Choix, 1);
  EXPECT_NE(services.DrapeauxVus & FusionCalendriersDifferents, 0);
  EXPECT_EQ(services.DrapeauxVus & FusionCalendriersEgaux, 0);
  EXPECT_EQ(services.Rapports, 0);
  EXPECT_TRUE(services.Messages.empty());
  EXPECT_EQ(Etat(), avant);
  EXPECT_FALSE(contexte.BaseExiste(1));
}

// A kind of the destination that fails at the end of the copy.
class TEchecApresCopie : public TObjetEvent {
 public:
  explicit TEchecApresCopie(TNetBase* base) : Base(base) {}
  bool Notification(TObject*, TypeEventId evenement, TObject* objet) override {
    auto* p = dynamic_cast<TNetParametresFusion*>(objet);
    if (evenement == EvenementsNetBase().ApresFusion && p != nullptr && p->Genre == 1) {
      CoursPendant = TCours::NombreCoursHorsFils(Base);
      AjouterErreurFusion(p, Creer<TErreur>("échec d'un genre"));
    }
    return true;
  }
  TNetBase* Base;
  std::uint32_t CoursPendant = 0;
};

TEST_F(FusionBasesEcoles, AFailureAfterTheCopyUndoesItWholeJournalIncludedWithNoReport) {
  const std::filesystem::path autre = Autre();
  const auto avant = Etat();
  const std::uint32_t cours = TCours::NombreCoursHorsFils(base);
  TEchecApresCopie echec(base);
  const std::array<TypeEventId, 1> evenements{EvenementsNetBase().ApresFusion};
  base->Abonner(&echec, evenements);
  EXPECT_FALSE(FusionnerAvecBase(contexte, autre.string(), services));
  base->Desabonner(&echec);
  // The courses were copied, then undone.
  EXPECT_EQ(echec.CoursPendant, cours + 4);
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(services.Rapports, 0);
  EXPECT_EQ(services.Messages.size(), 1u);
}

// The school parameters' side of the holiday weeks: what it was handed.
struct TFerieesEnregistrees : IChangementSemainesFeriees {
  void AppliquerChangementSemainesFeriees(const TypeDomaineHebdomadaire& anciennes, const TypeDomaineHebdomadaire& nouvelles,
                                          bool appliquer, std::uint8_t) override {
    Appels.push_back({anciennes, nouvelles});
    Appliquer = appliquer;
  }
  std::vector<std::pair<TypeDomaineHebdomadaire, TypeDomaineHebdomadaire>> Appels;
  bool Appliquer = true;
};

// After the copy the class-subject relations follow the courses (neither school built any:
// the courses call for them) and the holiday weeks are recomputed from the school year without
// a question.
TEST_F(FusionBasesEcoles, AfterTheCopyTheRelationsAndTheHolidayWeeksAreRecomputed) {
  const std::uint32_t classe = ecole.Classes[0];
  const std::filesystem::path autre = Dossier / "autre.ZOK";
  EcrireAutreEcole(autre, 4, [&](TContexteApplication&, TNetBaseZoK* b, essai::TEcoleConstruite& e) {
    EXPECT_TRUE(TRelationClasseMatiere::RelationsDeClasse(b, e.Classes[0]).empty());
  });
  ASSERT_TRUE(TRelationClasseMatiere::RelationsDeClasse(base, classe).empty());
  TFerieesEnregistrees feriees;
  InstallerChangementSemainesFeriees(contexte, 0, &feriees);
  TypeDomaineHebdomadaire ancienne{};
  ancienne.Inclure(30);
  base->Infos().SemainesVacances = ancienne;  // not what the school year gives

  const bool reussi = FusionnerAvecBase(contexte, autre.string(), services);
  InstallerChangementSemainesFeriees(contexte, 0, nullptr);
  ASSERT_TRUE(reussi) << ::testing::PrintToString(services.Messages);
  EXPECT_FALSE(TRelationClasseMatiere::RelationsDeClasse(base, classe).empty());
  ASSERT_EQ(feriees.Appels.size(), 1u);
  EXPECT_EQ(feriees.Appels[0].first, ancienne);
  EXPECT_EQ(base->Infos().SemainesVacances, feriees.Appels[0].second);
  EXPECT_NE(base->Infos().SemainesVacances, ancienne);
  EXPECT_FALSE(feriees.Appliquer) << "no question was asked";
}

// A replacement of the normal course, created by the timetable's order, linked to it on the
// weeks and, with a place, put there on those weeks by the week-by-week layer.
std::uint32_t Remplacement(TContexteApplication& contexte, TNetBase* b, std::uint32_t normal,
                           const TypeDomaineHebdomadaire& semaines, std::optional<std::uint32_t> place) {
  TypeCours m;
  EXPECT_TRUE(TCours::Lire(b, normal, m));
  m.StatutCours = SC_Remplacement;
  m.Position = m.Ident = 0;
  m.Etat = EC_NonPlace;
  m.Place = TCours::NonPlace(b);
  m.DomaineCours = {};
  m.DomainePotentiel = semaines;
  TPossede<TOrdreCreerCoursSurModele> ordre = CreerPossede<TOrdreCreerCoursSurModele>(&contexte, 0u, m);
  TResultat* r = ordre->Executer();
  EXPECT_TRUE(r == nullptr || !r->EstErreur());
  const std::uint32_t s = ordre->CoursCree;
  EXPECT_NE(s, 0u);
  TResultat* erreur = CreerRelationCoursSubstitut(b, normal, s, semaines);
  EXPECT_EQ(erreur, nullptr);
  Liberer(erreur);
  if (place) {
    TServicesSubstituts& services = ServicesSubstituts(contexte, 0);
    services.NombrePlacesGrille = GrilleDeBase(b).PlacesParSemaine();
    (void)TSubstituts::PoserSubstitut(TEmploiDuTempsParSemaine::Instance(contexte, 0), s, {}, false, m.Duree, *place,
                                      semaines);
    services.NombrePlacesGrille = 0;
  }
  return s;
}

TypeDomaineHebdomadaire Semaines(std::initializer_list<std::int32_t> semaines) {
  TypeDomaineHebdomadaire d;
  for (std::int32_t s : semaines) d.Inclure(s);
  return d;
}

// Both bases have week-by-week courses: this one a replacement of its placed course on week 3,
// the other one a replacement placed on weeks 5 and 6 of its placed course, and one never
// placed.
class FusionBasesParSemaine : public FusionBasesEcoles {
 protected:
  void SetUp() override {
    FusionBasesEcoles::SetUp();
    propre = Remplacement(contexte, base, ecole.Cours[0], Semaines({3}), 4);
    ASSERT_EQ(TCours::GetPlace(base, propre), 4u);
    ASSERT_EQ(base->Enregistrer(), nullptr);
    autre = Dossier / "autre.ZOK";
    EcrireAutreEcole(autre, 4, [&](TContexteApplication& c, TNetBaseZoK* b, essai::TEcoleConstruite& e) {
      std::string erreur;
      ASSERT_NE(InstallerMoteurBase(c, 0, &erreur), nullptr) << erreur;
      ASSERT_EQ(PlacerCours(*TEmploiDuTemps::Instance(c, 0), e.Cours[1], 44, PS_SemaineAB,
                            TypeDomaineHebdomadaire::AnneeEntiere(), 0, 0)
                    .Refuse,
                0);
      const std::uint32_t place = Remplacement(c, b, e.Cours[1], Semaines({5, 6}), 46);
      EXPECT_EQ(TCours::GetPlace(b, place), 46u);
      EXPECT_EQ(TCours::GetDomaine(b, place), Semaines({5, 6}));
      (void)Remplacement(c, b, e.Cours[1], Semaines({7}), std::nullopt);
      EXPECT_EQ(TableDuGenre(b, "RELATIONCOURSSUBSTITUT")->NombreArticles(), 2u);
      LibererMoteurBase(c, 0);
    });
  }
  std::vector<std::uint32_t> Substituts() {
    std::vector<std::uint32_t> v;
    for (std::uint32_t n = 1; n <= Nombre("COURS") + 64; ++n)
      if (TCours::Existe(base, n) && TCours::GetStatut(base, n) == SC_Remplacement) v.push_back(n);
    return v;
  }
  TypeRelationCoursSubstitut Lien(std::uint32_t substitut) {
    TypeRelationCoursSubstitut r;
    return LireRelationCoursSubstitut(base, RelationDuSubstitut(base, substitut), r) ? r : TypeRelationCoursSubstitut{};
  }
  std::uint32_t propre = 0;
  std::filesystem::path autre;
};

// With the absences option the placed replacement comes linked to the copy of its course, at
// its place on its weeks; the unplaced one is taken off its weeks, link and all. This base's
// own replacement stays as it was.
TEST_F(FusionBasesParSemaine, WithTheAbsencesOptionReplacementsComeLinkedAtTheirPlaceOnTheirWeeks) {
  ASSERT_TRUE(FusionnerAvecBase(contexte, autre.string(), services)) << ::testing::PrintToString(services.Messages);
  EXPECT_EQ(services.Choix, 1) << "the other base's week-by-week courses ask for the options";
  const std::vector<std::uint32_t> substituts = Substituts();
  ASSERT_EQ(substituts.size(), 2u);
  EXPECT_EQ(substituts[0], propre);
  EXPECT_EQ(Lien(propre).CoursNormal, ecole.Cours[0]);
  EXPECT_EQ(Lien(propre).Domaine, Semaines({3}));

  const std::uint32_t venu = substituts[1];
  TypeCours c;
  ASSERT_TRUE(TCours::Lire(base, venu, c));
  EXPECT_EQ(c.Place, 46u);
  EXPECT_EQ(c.Etat, EC_Pose);
  EXPECT_EQ(c.DomaineCours, Semaines({5, 6}));
  const TypeRelationCoursSubstitut l = Lien(venu);
  EXPECT_EQ(l.Domaine, Semaines({5, 6}));
  // Its normal course is the copy of the other base's course placed at 44.
  ASSERT_NE(l.CoursNormal, 0u);
  EXPECT_EQ(TCours::GetStatut(base, l.CoursNormal), SC_EnseignementNormal);
  EXPECT_EQ(TCours::GetPlace(base, l.CoursNormal), 44u);
  EXPECT_EQ(Nombre("RELATIONCOURSSUBSTITUT"), 2u) << "no link of the replacement taken off";
}

// Without the absences option no week-by-week course comes, nor any link.
TEST_F(FusionBasesParSemaine, WithoutTheAbsencesOptionNoReplacementNorLinkComes) {
  services.Choisir = [](TOptionsFusionZoK& o, TNetBase*) { o.OptionAbsences = 0; };
  const std::uint32_t cours = TCours::NombreCoursHorsFils(base);
  ASSERT_TRUE(FusionnerAvecBase(contexte, autre.string(), services)) << ::testing::PrintToString(services.Messages);
  EXPECT_EQ(services.Choix, 1);
  EXPECT_EQ(Substituts(), std::vector<std::uint32_t>{propre});
  EXPECT_EQ(Nombre("RELATIONCOURSSUBSTITUT"), 1u);
  EXPECT_EQ(TCours::NombreCoursHorsFils(base), cours + 4);
}

TEST(FusionBasesCalendrier, WeekSetsAreShiftedByTheWeeksBetweenTheTwoStarts) {
  // The destination's year starts two weeks after the source's and lasts 35 weeks.
  const double debutSource = 45900, finSource = debutSource + 7 * 36 - 1;
  const double debutDest = debutSource + 14, finDest = debutDest + 7 * 35 - 1;
  struct TCas {
    TypeDomaineHebdomadaire Avant, Apres;
    bool Reussi;
  };
  const TCas cas[] = {
      {TypeDomaineHebdomadaire::AnneeEntiere(), TypeDomaineHebdomadaire::AnneeEntiere(), true},
      // The source's whole year: the destination's whole year (weeks 1 to g - e + 1).
      {TypeDomaineHebdomadaire::Intervalle(1, 36), TypeDomaineHebdomadaire::Intervalle(1, 35), true},
      {TypeDomaineHebdomadaire::Intervalle(5, 8), TypeDomaineHebdomadaire::Intervalle(3, 6), true},
      // Partly before the destination's start: cut.
      {TypeDomaineHebdomadaire::Intervalle(1, 4), TypeDomaineHebdomadaire::Intervalle(1, 2), true},
      // Wholly before it: empty, refused.
      {TypeDomaineHebdomadaire::Intervalle(1, 2), TypeDomaineHebdomadaire{}, false},
  };
  for (const TCas& c : cas) {
    TypeDomaineHebdomadaire d = c.Avant;
    EXPECT_EQ(DecalerDomaineAnnees(d, debutSource, finSource, debutDest, finDest), c.Reussi)
        << TMethodesDomaine::EnTexte(c.Avant, 0);
    EXPECT_EQ(d, c.Apres) << TMethodesDomaine::EnTexte(c.Avant, 0);
  }
}

TEST(FusionBasesCalendrier, CompatibilityRefusesAnotherFirstDayOrGridAndFlagsOtherDates) {
  TypeInfosBase a, b;
  a.DebutAnnee() = b.DebutAnnee() = 45900;
  a.FinAnnee() = b.FinAnnee() = 46200;
  TOptionsFusionZoK o;
  o.Initialiser();
  EXPECT_EQ(VerifierCompatibiliteFusion(a, b, {}, {}, o), "");
  EXPECT_EQ(o.Drapeaux, FusionCalendriersEgaux);
  b.PasParSequence() = 4;
  EXPECT_EQ(VerifierCompatibiliteFusion(a, b, {}, {}, o), "WinFusionErreurGrille");
  b.PasParSequence() = a.PasParSequence();
  b.PremierJourSemaine() = 1;
  EXPECT_EQ(VerifierCompatibiliteFusion(a, b, {}, {}, o), "WinFusionErreurPremierJour");
  b.PremierJourSemaine() = a.PremierJourSemaine();
  TypeDomaineHebdomadaire feries;
  feries.Inclure(10);
  o.Drapeaux |= FusionDonneesQuotidiennes;
  EXPECT_EQ(VerifierCompatibiliteFusion(a, b, feries, {}, o), "");
  EXPECT_EQ(o.Drapeaux, FusionCalendriersDifferents | FusionDonneesQuotidiennes);
  EXPECT_EQ(o.OptionsBase(), OptionFusionDecalerSemaines);
}

TEST(FusionBasesCalendrier, AConvertedYearStartsOnTheNewFirstDayAndLastsAtMost364Days) {
  // 2025-09-01 is a Monday (45901); the new week starts on Tuesday (3).
  const double lundi = 45901;
  double debut = 0, fin = 0;
  DatesAnneeConversion(lundi, lundi + 300, 3, debut, fin);
  EXPECT_EQ(debut, lundi + 1);
  // The Monday nearest the end (the day before Tuesday).
  EXPECT_EQ(platform::JourDeLaSemaine(fin), platform::JourDeLaSemaine(lundi));
  // A year of 364 days onto another first day: above 363 days, the end moves a week earlier.
  DatesAnneeConversion(lundi, lundi + 363, 7, debut, fin);
  EXPECT_LE(fin - debut, 363);
  EXPECT_EQ(debut, lundi - 2);
}

}  // namespace
}  // namespace brevanor::test
