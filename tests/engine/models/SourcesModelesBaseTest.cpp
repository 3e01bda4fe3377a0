// The coherence checker, its interpretations and its resolution lists over a real base: the
// school built through the orders, the engine installed, the sources of the base reading its
// records and changing them through its orders.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/ReglagesTemporaires.h"
#include "core/objects/Frequences.h"
#include "core/services/Qo.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "engine/constraints/MoteurBase.h"
#include "engine/constraints/subjects/ContraintesMatiereClasse.h"
#include "engine/constraints/subjects/RelationsClasseMatiere.h"
#include "engine/models/ModeleListesResolution.h"
#include "engine/models/ModeleVerificationCoherence.h"
#include "engine/models/SourcesModelesBase.h"
#include "engine/search/PiloteCalcul.h"
#include "engine/verifier/PausesGrille.h"
#include "engine/verifier/RessourcesVerificateur.h"
#include "engine/verifier/VerificateurAcces.h"
#include "model/courses/Cours.h"
#include "model/courses/Professeurs.h"
#include "model/orders/OrdresParametres.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Matieres.h"
#include "model/reference/OutilDuree.h"
#include "model/timetable/Disponibilite.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/DeclarationsTables.h"
#include "netbase/FichierReseau.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/SessionTravail.h"
#include "netbase/Transactions.h"

namespace brevanor {
namespace {

// Breaks installed for the base in place of its settings.
class TPausesSourcesModeles : public IPausesGrille {
 public:
  TPausesGrille Pauses() override { return Valeur; }
  TPausesGrille Valeur;
};

class SourcesCoherenceSurBase : public ::testing::Test {
 protected:
  void SetUp() override {
    base = essai::OuvrirBaseProduitEssai(contexte, reglages.Dossier() / "ecole.ZOK");
    std::string erreur;
    ASSERT_NE(InstallerMoteurBase(contexte, 0, &erreur), nullptr) << erreur;
    essai::TDescriptionEcole d;
    d.NombreCours = 30;
    d.Professeurs = 10;
    d.Classes = 4;
    d.Groupes = 1;
    d.Salles = 12;
    d.GroupesDeSalles = 1;
    d.SallesParGroupe = 2;
    d.PourcentQuinzaines = 0;
    d.PourcentPeres = 10;
    d.ProfesseursIndisponibles = 0;
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, d, ecole)) << ecole.Erreur;
    sources = CreerSourcesCoherenceBase(contexte, 0);
  }
  void TearDown() override {
    InstallerPausesGrille(contexte, 0, nullptr);
    LibererMoteurBase(contexte, 0);
  }

  // The courses the resource takes itself (a class: not through its parts), every week.
  std::vector<TCoursRessourceLu> CoursDe(std::uint8_t genre, std::uint32_t numero) {
    std::vector<TCoursRessourceLu> cours, propres;
    SourceVerificateur(contexte, 0)->Cours(genre, numero, TypeDomaineHebdomadaire::AnneeEntiere(), cours);
    for (const TCoursRessourceLu& c : cours)
      if (c.PartieClasse == 0 && !c.EstPere && c.Pere == 0) propres.push_back(c);
    return propres;
  }
  // A hard unavailability of the owner from place to place, made through its order.
  void Indisponible(std::uint8_t genreArticle, std::uint32_t numero, std::uint32_t debut, std::uint32_t fin) {
    ASSERT_NE(0u, essai::CreerIndisponibiliteDure(base, genreArticle, numero, debut, fin, ecole)) << ecole.Erreur;
  }
  std::uint32_t DernierePlace() {
    const TGrilleSemaine g = GrilleDeBase(base);
    return g.NombreJours * g.PasParJour - 1;
  }
  bool Extrait(std::uint8_t genre, std::uint32_t numero) {
    switch (genre) {
      case 0: {
        TypeProfesseur p;
        return TAccesProfesseurs::LireArticle(base, numero, p) && p.EstExtrait != 0;
      }
      case 1: return TCours::GetEstExtrait(base, numero) != 0;
      default: {
        TypeMatiere m;
        return TMatiere::Lire(base, numero, m) && m.EstExtraite != 0;
      }
    }
  }

  std::uint32_t CoursAutourDeLaPause(std::uint32_t pause);
  TPausesGrille EcrireBlocInterClasse(std::uint32_t pause);

  TReglagesTemporaires reglages;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  std::unique_ptr<TSourcesCoherenceBase> sources;
};

// A teacher never free: the checker's first step finds its course, tells it with the base's
// names and durations, extracts it, and finds it resolved once the base's undo took the
// unavailability back.
TEST_F(SourcesCoherenceSurBase, TheCheckerShowsARealFailureWithTheBasesTextsAndExtractsIt) {
  const std::uint32_t professeur = ecole.Professeurs.front();
  std::vector<TCoursRessourceLu> cours;
  SourceVerificateur(contexte, 0)->Cours(0, professeur, TypeDomaineHebdomadaire::AnneeEntiere(), cours);
  ASSERT_FALSE(cours.empty());
  TTransactionGardee transaction(base->DebuterTransaction(false));
  Indisponible(GA_Professeur, professeur, 0, DernierePlace());

  TVerificateurAcces acces(contexte, 0);
  TVerificationsCoherenceAcces verifications(acces);
  TModeleVerificationCoherence modele(verifications, sources->Coherence);
  modele.ActionnerSuite();
  const TInterpretationEchec* i = modele.Interpretation();
  ASSERT_NE(nullptr, i) << modele.Statut();
  EXPECT_EQ(1, modele.Etape());
  EXPECT_EQ(GenreEchecCours, i->Echec().GenreRessource);
  const std::uint32_t enEchec = i->Numero();
  bool duProfesseur = false;
  for (const TCoursRessourceLu& c : cours) duProfesseur = duProfesseur || c.Numero == enEchec;
  EXPECT_TRUE(duProfesseur);
  // The detail names the course's kind, duration and teacher as the base holds them.
  std::string duree;
  TOutilDuree::FormaterNombreDePas(contexte, TCours::GetDuree(base, enEchec), duree);
  const std::string genre = TCours::EstFils(base, enEchec) ? "fils, " : "simple, ";
  EXPECT_NE(std::string::npos, modele.Detail().find("Cours : " + genre + duree)) << modele.Detail();
  EXPECT_NE(std::string::npos, modele.Detail().find("Professeur 1<")) << modele.Detail();
  EXPECT_FALSE(modele.Enonce().empty());
  EXPECT_FALSE(modele.Suggestions().empty());

  // Extracting marks the failed course alone among the courses.
  const std::uint32_t autre = ecole.Cours.back() != enEchec ? ecole.Cours.back() : ecole.Cours.front();
  sources->Coherence.MarquerExtraction(1, autre);
  ASSERT_TRUE(Extrait(1, autre));
  EXPECT_TRUE(modele.ExtraireEchec());
  EXPECT_TRUE(Extrait(1, enEchec));
  EXPECT_FALSE(Extrait(1, autre));

  transaction.Annuler();
  modele.ReverifierEchecAffiche();
  EXPECT_TRUE(modele.Resolu()) << modele.Statut();
}

// The marks of teachers, courses and subjects: clearing a genre clears every record of it, a
// mark sets one; a child course marks its father and the father its children.
TEST_F(SourcesCoherenceSurBase, ExtractionMarksAreTheRecordsWorkingFlags) {
  ISourceInterpretation& s = sources->Coherence;
  // The tables walked keep their current records.
  TNetGenre* tableCours = TCours::Table(base);
  TNetGenre* tableProfesseurs = TAccesProfesseurs::Table(base);
  ASSERT_TRUE(tableCours->AllerA(ecole.Cours[3]));
  ASSERT_TRUE(tableProfesseurs->AllerA(ecole.Professeurs[4]));
  for (std::uint32_t p : ecole.Professeurs) s.MarquerExtraction(0, p);
  s.EffacerExtraction(0);
  s.MarquerExtraction(0, ecole.Professeurs[1]);
  for (std::uint32_t p : ecole.Professeurs) EXPECT_EQ(p == ecole.Professeurs[1], Extrait(0, p)) << p;

  ASSERT_FALSE(ecole.Fils.empty());
  const std::uint32_t fils = ecole.Fils.front(), pere = TCours::GetCoursPere(base, fils);
  s.EffacerExtraction(1);
  s.MarquerExtraction(1, fils);
  for (std::uint32_t c : ecole.Cours)
    EXPECT_EQ(c == pere || TCours::GetCoursPere(base, c) == pere, Extrait(1, c)) << c;

  s.MarquerExtractionMatiere(ecole.Matieres[0]);
  s.EffacerExtractionMatieres();
  s.MarquerExtractionMatiere(ecole.Matieres[2]);
  for (std::uint32_t m : ecole.Matieres) EXPECT_EQ(m == ecole.Matieres[2], Extrait(2, m)) << m;

  // A child course's detail: its father's duration, and the child's own teacher.
  TInfosCoursInterpretation infos;
  ASSERT_TRUE(s.InfosCours(fils, TypeDomaineHebdomadaire::AnneeEntiere(), infos));
  EXPECT_TRUE(infos.EstFils);
  EXPECT_EQ(s.TexteNombreDePas(TCours::GetDuree(base, pere)), infos.DureePere);
  EXPECT_NE(std::string::npos, infos.Professeurs.find("Professeur ")) << infos.Professeurs;
  EXPECT_FALSE(s.InfosCours(999999, TypeDomaineHebdomadaire::AnneeEntiere(), infos));
  EXPECT_EQ("M1", s.CodeMatiere(ecole.Matieres[0]).substr(0, 2));
  EXPECT_EQ(ecole.Cours[3], TypeQo::ArticleCourant(tableCours->Curseur()));
  EXPECT_EQ(ecole.Professeurs[4], TypeQo::ArticleCourant(tableProfesseurs->Curseur()));
}

// A course's duration and a subject's weight changed from the resolution lists go through the
// base's orders, and the base's undo takes both back.
TEST_F(SourcesCoherenceSurBase, ADurationAndAWeightChangedFromTheListsAreUndoneByTheBase) {
  const std::uint32_t classe = ecole.Classes.front();
  const std::vector<TCoursRessourceLu> cours = CoursDe(2, classe);
  ASSERT_FALSE(cours.empty());
  const std::uint32_t c = cours.front().Numero;
  const std::uint32_t matiere = TCours::GetMatiere(base, c);
  TResultatParCode* r = nullptr;
  if (!TRelationClasseMatiere::Existe(base, classe, matiere)) {
    ASSERT_TRUE(TRelationClasseMatiere::Creer(base, classe, matiere, 1, &r));
  }
  const std::uint32_t dureeAvant = TCours::GetDuree(base, c), poidsAvant = TRelationClasseMatiere::Poids(base, classe, matiere);

  TModeleListesResolution listes(sources->Listes, GrilleDeBase(base).PasParJour);
  listes.DefinirCours({c});
  std::int32_t index = 0;
  std::uint32_t premiere = 0;
  const std::vector<std::string> durees = listes.DureesProposees(0, index, premiere);
  ASSERT_GE(durees.size(), 2u);
  EXPECT_EQ(1u, premiere);
  const std::uint32_t dureeApres = dureeAvant == 1 ? 2 : 1;
  listes.DefinirClasse(2, classe, 0, 0);
  std::int32_t ligne = -1;
  for (std::size_t k = 0; k < listes.Poids().size(); ++k)
    if (listes.Poids()[k].Matiere == matiere) ligne = static_cast<std::int32_t>(k);
  ASSERT_GE(ligne, 0);
  EXPECT_GE(listes.Poids()[static_cast<std::size_t>(ligne)].NombreCours, 1u);

  TTransactionGardee transaction(base->DebuterTransaction(false));
  listes.ChoisirDuree(0, dureeApres);
  EXPECT_EQ(dureeApres, TCours::GetDuree(base, c));
  EXPECT_EQ(sources->Listes.TexteDuree(dureeApres), listes.Cellule(0, TModeleListesResolution::ColDuree).Affiche);
  // A week-B fortnight, stored as a course off the grid stores it, and shown so.
  const std::uint8_t periodeAvant = TCours::GetPeriode(base, c);
  ASSERT_TRUE(listes.ChoisirFrequence(0, PS_SemaineB, 0));
  TypeCours lu;
  ASSERT_TRUE(TCours::Lire(base, c, lu));
  EXPECT_EQ(PS_SemaineQ, lu.Periode);
  EXPECT_EQ(2, lu.ChoixSemaine);
  EXPECT_EQ(LibelleFrequence(PS_SemaineB), listes.Cellule(0, TModeleListesResolution::ColFrequence).Affiche);
  listes.ChoisirPoids(ligne, poidsAvant + 3);
  EXPECT_EQ(poidsAvant + 3, TRelationClasseMatiere::Poids(base, classe, matiere));
  EXPECT_EQ(poidsAvant + 3, listes.Poids()[static_cast<std::size_t>(ligne)].Poids);
  // A subject the class has no relation with takes no weight.
  const std::uint32_t sansRelation = ecole.Matieres.back();
  if (!TRelationClasseMatiere::Existe(base, classe, sansRelation)) {
    EXPECT_FALSE(sources->Listes.ModifierPoids(classe, sansRelation, 5));
  }

  transaction.Annuler();
  EXPECT_EQ(dureeAvant, TCours::GetDuree(base, c));
  EXPECT_EQ(periodeAvant, TCours::GetPeriode(base, c));
  EXPECT_EQ(poidsAvant, TRelationClasseMatiere::Poids(base, classe, matiere));
}

// The subject constraints of the lists and the weight limits go through their orders, the
// limits each to its own setting.
TEST_F(SourcesCoherenceSurBase, SubjectConstraintsAndWeightLimitsGoThroughTheirOrders) {
  const std::uint32_t classe = ecole.Classes.front(), a = ecole.Matieres[0], b = ecole.Matieres[1];
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(TContrainteMatiereClasse::Creer(base, classe, a, b, 0, 0, true, false, &r));
  const std::uint32_t enregistrement = TContrainteMatiereClasse::Numero(base, classe, a, b, 0);
  ASSERT_NE(0u, enregistrement);
  TModeleListesResolution listes(sources->Listes, GrilleDeBase(base).PasParJour);
  listes.DefinirPaires(classe, {enregistrement});
  ASSERT_EQ(1u, listes.Paires().size());
  EXPECT_EQ(sources->Listes.NomMatiere(a), listes.NomMatiereCellule(0, 0));
  EXPECT_TRUE(listes.Croix(0, 0));
  listes.BasculerIncompatibilite(0, 0);
  EXPECT_FALSE(listes.Croix(0, 0));
  EXPECT_EQ(0u, TContrainteMatiereClasse::Numero(base, classe, a, b, 0));
  listes.BasculerIncompatibilite(0, 0);
  EXPECT_TRUE(listes.Croix(0, 0));
  listes.ChoisirMaximum(0, 5, 2);
  EXPECT_EQ(2u, listes.MaximumCourant(0, 5));
  listes.ChoisirMaximum(0, 5, 3);
  EXPECT_EQ(3u, TContrainteMatiereClasse::GetMaxHeures(base, TContrainteMatiereClasse::Numero(base, classe, a, b, 5)));
  listes.ChoisirMaximum(0, 5, 0);
  EXPECT_EQ(0u, TContrainteMatiereClasse::Numero(base, classe, a, b, 5));

  // A scale of 4: the day, morning and afternoon limits each reach their own setting.
  const std::array<std::int32_t, 4> echelle{4, 0, 0, 0};
  std::memcpy(base->Infos().InfoPoids.data(), echelle.data(), sizeof echelle);
  sources->Listes.ModifierLimitePoids(0, 7);
  sources->Listes.ModifierLimitePoids(1, 2);
  sources->Listes.ModifierLimitePoids(2, 3);
  const TLimitesPoidsResolution l = sources->Listes.LimitesPoids();
  EXPECT_EQ(4u, l.Echelle);
  EXPECT_EQ(7u, l.Jour);
  EXPECT_EQ(2u, l.Matin);
  EXPECT_EQ(3u, l.ApresMidi);
}

// On a base opened for consultation the lists' changes are refused by the order path and the
// deletion is not offered.
TEST_F(SourcesCoherenceSurBase, AConsultationBaseRefusesTheListsChanges) {
  const std::uint32_t classe = ecole.Classes.front();
  const std::vector<TCoursRessourceLu> cours = CoursDe(2, classe);
  ASSERT_FALSE(cours.empty());
  const std::uint32_t c = cours.front().Numero, matiere = TCours::GetMatiere(base, c);
  TResultatParCode* r = nullptr;
  if (!TRelationClasseMatiere::Existe(base, classe, matiere)) {
    ASSERT_TRUE(TRelationClasseMatiere::Creer(base, classe, matiere, 1, &r));
  }
  const std::uint32_t duree = TCours::GetDuree(base, c), poids = TRelationClasseMatiere::Poids(base, classe, matiere);
  base->DefinirModeOuverture(GOF_LectureSeule);

  TModeleListesResolution listes(sources->Listes, GrilleDeBase(base).PasParJour);
  listes.DefinirCours({c});
  EXPECT_TRUE(sources->Listes.EnConsultation());
  EXPECT_FALSE(listes.SuppressionPossible({0}));
  listes.ChoisirDuree(0, duree == 1 ? 2 : 1);
  sources->Listes.ModifierPoids(classe, matiere, poids + 2);
  sources->Listes.SupprimerCours({c});
  sources->Coherence.ModifierContrainte(0, ecole.Professeurs.front(), TChampContrainteHoraire::MaxHeuresParJour, 2);
  EXPECT_EQ(duree, TCours::GetDuree(base, c));
  EXPECT_EQ(poids, TRelationClasseMatiere::Poids(base, classe, matiere));
  EXPECT_TRUE(TCours::Existe(base, c));
  EXPECT_EQ(6, sources->Coherence.ContraintesHoraires(0, ecole.Professeurs.front()).MaxHeuresParJour);

  base->DefinirModeOuverture(0);
  sources->Coherence.ModifierContrainte(0, ecole.Professeurs.front(), TChampContrainteHoraire::MaxHeuresParJour, 2);
  EXPECT_EQ(2, sources->Coherence.ContraintesHoraires(0, ecole.Professeurs.front()).MaxHeuresParJour);
  sources->Listes.SupprimerCours({c});
  EXPECT_FALSE(TCours::Existe(base, c));
}

// A course of two steps that must keep the breaks, free only on the two steps around the
// morning's break: it fits without a break, fails on the break once the base has one, and
// fits again when the installed settings have none.
// A two-step course of the first class keeping the breaks, free only on the two places that
// meet at the morning break of place `pause`.
std::uint32_t SourcesCoherenceSurBase::CoursAutourDeLaPause(std::uint32_t pause) {
  const std::vector<TCoursRessourceLu> cours = CoursDe(2, ecole.Classes.front());
  if (cours.empty()) return 0;
  const std::uint32_t c = cours.front().Numero;
  sources->Coherence.ModifierDureeCours(c, 2);
  sources->Coherence.ModifierRecreationsCours(c, true);
  Indisponible(GA_Cours, c, 0, pause - 2);
  Indisponible(GA_Cours, c, pause + 1, DernierePlace());
  return TCours::GetDuree(base, c) == 2 && sources->Coherence.DureesCours(c).RespecteRecreations ? c : 0;
}

// The morning break at `pause`, written through its order.
TPausesGrille SourcesCoherenceSurBase::EcrireBlocInterClasse(std::uint32_t pause) {
  TPausesGrille pauses;
  pauses.AvecInterClasse[0] = true;
  pauses.PlaceInterClasse[0] = pause;
  const std::array<std::uint8_t, 4> bloc = BlocInterClasseDesPauses(pauses);
  const TBaseCouranteTemporaire courante(&contexte, 0);
  TPossede<TOrdreParametre> ordre(CreerOrdreParametre(&contexte, "TOrdreModifierInterClasseSurModele"));
  if (ordre.get() == nullptr) return {};
  DefinirModele(*ordre, bloc);
  TResultat* resultat = ordre->Executer();
  const bool reussi = TResultatParCode::EstSucces(resultat);
  Liberer(resultat);
  return reussi && bloc == base->Infos().InterClasse ? pauses : TPausesGrille{};
}

TEST_F(SourcesCoherenceSurBase, ACourseKeepingTheBreaksFailsOnlyWithABreakBlock) {
  constexpr std::uint32_t pause = 3;
  const std::uint32_t c = CoursAutourDeLaPause(pause);
  ASSERT_NE(0u, c);

  TVerificateurAcces acces(contexte, 0);
  EXPECT_FALSE(sources->Coherence.AvecInterClasse());
  EXPECT_EQ(TReponseVerification::SansEchec, acces.VerifierCours(c)) << acces.TexteErreur();

  const TPausesGrille pauses = EcrireBlocInterClasse(pause);
  ASSERT_TRUE(pauses.AvecInterClasse[0]);
  EXPECT_EQ(pauses, PausesGrille(contexte, 0));
  EXPECT_TRUE(sources->Coherence.AvecInterClasse());
  ASSERT_EQ(TReponseVerification::Echec, acces.VerifierCours(c)) << acces.TexteErreur();
  ASSERT_NE(nullptr, acces.EchecCourant());
  EXPECT_TRUE(acces.EchecCourant()->EnsembleReduit.Contient(DiagRecreation));

  TPausesSourcesModeles installees;
  InstallerPausesGrille(contexte, 0, &installees);
  EXPECT_FALSE(sources->Coherence.AvecInterClasse());
  EXPECT_EQ(TReponseVerification::SansEchec, acces.VerifierCours(c)) << acces.TexteErreur();
}

// The placement follows the same break: once the block is written and the settings windows
// close, the course that would straddle it stays off the grid; before, it took its only place.
TEST_F(SourcesCoherenceSurBase, ThePlacementKeepsTheBreakTheBlockGives) {
  constexpr std::uint32_t pause = 3;
  const std::uint32_t c = CoursAutourDeLaPause(pause);
  ASSERT_NE(0u, c);
  const auto placer = [&] {
    TTransactionGardee essai(base->DebuterTransaction(false));
    ExtraireTousLesCours(contexte, 0);
    TPiloteCalcul(contexte, 0).PlacerCoursAutomatiquement(nullptr, 0);
    const std::uint32_t place = TCours::GetPlace(base, c);
    essai.Annuler();
    return place;
  };
  const std::uint32_t libre = placer();
  EXPECT_EQ(pause - 1, libre) << libre;

  const TypeInfosBase avant = base->Infos();
  ASSERT_TRUE(EcrireBlocInterClasse(pause).AvecInterClasse[0]);
  ReconstruireSiParametresChanges(contexte, 0, avant);
  const std::uint32_t place = placer();
  EXPECT_NE(pause - 1, place) << place;
}

// The inter-class block: a half-day has a break only with its flag set and a place other
// than 255; a zero block has none.
TEST(PausesGrilleBloc, ABlockGivesTheBreaksOfItsFlagsAndPlaces) {
  struct TCas {
    std::array<std::uint8_t, 4> Bloc;
    std::array<bool, 2> Avec;
    std::array<std::uint32_t, 2> Place;
  };
  const TCas cas[] = {
      {{0, 0, 0, 0}, {false, false}, {0, 0}},
      {{1, 0, 3, 9}, {true, false}, {3, 0}},
      {{1, 1, 255, 12}, {false, true}, {0, 12}},
      {{0, 1, 4, 11}, {false, true}, {0, 11}},
  };
  for (const TCas& k : cas) {
    const TPausesGrille p = PausesDuBlocInterClasse(k.Bloc);
    EXPECT_EQ(k.Avec, p.AvecInterClasse);
    EXPECT_EQ(k.Place, p.PlaceInterClasse);
    EXPECT_EQ(0u, p.JoursIgnores);
    EXPECT_EQ(p, PausesDuBlocInterClasse(BlocInterClasseDesPauses(p)));
  }
}

}  // namespace
}  // namespace brevanor
