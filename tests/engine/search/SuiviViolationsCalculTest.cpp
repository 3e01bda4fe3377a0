// The violation manager around the runs on a school built through the orders, its violations
// tracked: a driver run keeps them equal to what a full rebuild finds afterwards, and leaves
// tracking and the snapshot in place as they were, also when an exception ends the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "commun/ReglagesTemporaires.h"
#include "core/services/Qo.h"
#include "engine/ContexteEvaluation.h"
#include "engine/GestionViolationsBase.h"
#include "engine/MoteurBase.h"
#include "engine/OutilsContraintesEnseignants.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "engine/SourceCours.h"
#include "engine/ValeursPlacesAssouplies.h"
#include "engine/placement/ContexteMoteur.h"
#include "engine/search/PiloteCalcul.h"
#include "model/EmploiDuTemps.h"
#include "netbase/DeclarationsTables.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/SessionTravail.h"

namespace brevanor {
namespace {

// The records of a table of the manager, by number.
template <class T>
std::map<std::uint32_t, T> suiviViolationsArticles(void* table) {
  std::map<std::uint32_t, T> articles;
  if (table == nullptr) return articles;
  TypeCurseurQo curseur;
  TypeQo::OuvrirCurseurAuDebut(curseur, table, 0);
  const void* article = nullptr;
  while (TypeQo::CurseurArticle(curseur, article)) {
    T copie;
    std::memcpy(&copie, article, sizeof copie);
    articles[curseur.Numero] = copie;
  }
  return articles;
}

std::string suiviViolationsOctets(const void* p, std::size_t n) {
  static constexpr char chiffres[] = "0123456789abcdef";
  std::string texte;
  for (std::size_t k = 0; k < n; ++k) {
    const auto o = static_cast<const unsigned char*>(p)[k];
    texte += chiffres[o >> 4];
    texte += chiffres[o & 15];
  }
  return texte;
}

std::string suiviViolationsIdentite(const TypeIdentiteViolation& i) {
  return "genre " + std::to_string(i.Genre) + " ressource " + std::to_string(i.Ressource) + " jours " +
         std::to_string(i.PremierJour) + "-" + std::to_string(i.DernierJour) + " plage " +
         std::to_string(i.GenrePlage) + " cause " + std::to_string(i.Diagnostic) + " matiere " +
         std::to_string(i.ContrainteMatiere);
}

class SuiviViolationsCalcul : public ::testing::Test {
 protected:
  void SetUp() override {
    base = essai::OuvrirBaseProduitEssai(contexte, reglages.Dossier() / "ecole.ZOK");
    contexte.DefinirHorloge([] { return 46000.5; });
    std::string erreur;
    moteurBase = InstallerMoteurBase(contexte, 0, &erreur);
    ASSERT_NE(moteurBase, nullptr) << erreur;
    essai::TDescriptionEcole d;
    d.NombreCours = 40;
    d.Professeurs = 8;
    d.Classes = 4;
    d.Groupes = 1;
    d.Salles = 12;
    d.GroupesDeSalles = 1;
    d.SallesParGroupe = 2;
    d.PourcentQuinzaines = 0;
    d.PourcentPeres = 0;
    d.ProfesseursIndisponibles = 0;
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, d, ecole)) << ecole.Erreur;
    ExtraireTousLesCours(contexte, 0);
    moteurBase->Services().Contraintes = &maxima;
  }
  void TearDown() override {
    if (moteurBase != nullptr) moteurBase->Services().Contraintes = nullptr;
    LibererMoteurBase(contexte, 0);
  }
  TGestionViolationsBase& Gestion() { return *moteurBase->GestionViolations(); }
  bool Activer(bool actif) {
    TValeursPlacesAssouplies valeurs(moteurBase->Etat(), moteurBase->Parametres().Dimensions,
                                     moteurBase->Assouplissements(), &Gestion());
    return Gestion().Activer(actif, valeurs);
  }
  bool Reconstruire() {
    TValeursPlacesAssouplies valeurs(moteurBase->Etat(), moteurBase->Parametres().Dimensions,
                                     moteurBase->Assouplissements(), &Gestion());
    return Gestion().ReconstruireViolations(valeurs);
  }
  // The violations as the manager holds them, whatever their record numbers: each
  // violation's identity with its weeks, tallies and counts, and each relation's course with
  // its violation's identity, its weeks of contribution and its contribution.
  // Those of one resource kind alone when it is given.
  std::vector<std::string> Violations(int genre = -1) {
    auto violations = suiviViolationsArticles<TypeArticleViolation>(Gestion().TableViolations());
    if (genre >= 0) std::erase_if(violations, [&](const auto& v) { return v.second.Identite.Genre != genre; });
    auto relations = suiviViolationsArticles<TypeRelationViolationCours>(Gestion().TableRelations());
    if (genre >= 0)
      std::erase_if(relations, [&](const auto& r) { return !violations.contains(r.second.NumeroViolation); });
    std::vector<std::string> lignes;
    for (const auto& [n, v] : violations)
      lignes.push_back("violation " + suiviViolationsIdentite(v.Identite) + " semaines " +
                       suiviViolationsOctets(&v.SemainesViolees, sizeof v.SemainesViolees) + " cumuls " +
                       suiviViolationsOctets(v.Cumuls.data(), sizeof v.Cumuls) + " comptes " +
                       suiviViolationsOctets(v.Comptes.data(), sizeof v.Comptes));
    for (const auto& [n, r] : relations) {
      const auto v = violations.find(r.NumeroViolation);
      lignes.push_back("relation du cours " + std::to_string(r.NumeroCours) + " (complice " +
                       std::to_string(r.NumeroCompliceEsclave) + ") a " +
                       (v != violations.end() ? suiviViolationsIdentite(v->second.Identite) : std::string("?")) +
                       " semaines " + suiviViolationsOctets(&r.DomaineContribution, sizeof r.DomaineContribution) +
                       " contribution " + suiviViolationsOctets(&r.Contribution, sizeof r.Contribution));
    }
    std::sort(lignes.begin(), lignes.end());
    return lignes;
  }
  // The courses of a teacher, ascending.
  std::map<std::uint32_t, std::vector<std::uint32_t>> CoursParProfesseur() {
    std::map<std::uint32_t, std::vector<std::uint32_t>> cours;
    ISourceCours& source = moteurBase->Source();
    for (std::uint32_t c : ecole.Cours)
      for (std::uint32_t r : source.RelationsDuCours(c)) {
        TRelationMoteur rel;
        if (source.LireRelation(r, rel) && rel.Genre == GenreMoteurProfesseur) cours[rel.Ressource].push_back(c);
      }
    return cours;
  }
  // Two courses of one teacher placed by hand one after the other at the start of the first
  // day, over the teacher's daily maximum of 2 steps: the teacher's violation.
  void ViolationALaMain() {
    for (const auto& [prof, liste] : CoursParProfesseur()) {
      if (liste.size() < 2) continue;
      TEmploiDuTemps* facade = TEmploiDuTemps::Instance(contexte, 0);
      ASSERT_NE(facade, nullptr);
      std::uint32_t place = 0;
      for (std::size_t k = 0; k < 2; ++k) {
        const std::uint32_t c = liste[k];
        TypeCours lu;
        ASSERT_TRUE(TCours::Lire(base, c, lu));
        ASSERT_FALSE(TEmploiDuTemps::EstRefuse(
            PlacerCours(*facade, c, place, PS_SemaineAB, TypeDomaineHebdomadaire::AnneeEntiere(), 0, OPB_ALaMain)))
            << "course " << c;
        place += lu.Duree;
      }
      maxima.Enseignant(prof).MaxHeuresParJour = 2;
      return;
    }
    FAIL() << "no teacher with two courses";
  }

  TReglagesTemporaires reglages;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  TContexteEvaluation* moteurBase = nullptr;
  essai::TEcoleConstruite ecole;
  essai::TContraintesEnseignantsEssai maxima;  // the teachers' daily maxima, in steps
};

}  // namespace

// The teachers' violations (those of the daily maxima the test gives) after a driver run are
// those a rebuild finds. The classes' worked half-days are left out: their whole-week tally is
// shared by the class's courses in the order they were placed (a course contributes what it
// added when it was placed, and only the course placed or taken off is evaluated again), so a
// rebuild in course order may share it otherwise, a course taken off and put back by hand
// already does.
TEST_F(SuiviViolationsCalcul, UnCalculLaisseLesViolationsDUneReconstruction) {
  ViolationALaMain();
  ASSERT_TRUE(Activer(true));
  const std::vector<std::string> avant = Violations(GenreMoteurProfesseur);
  ASSERT_FALSE(avant.empty()) << "the teacher's violation";
  // A snapshot the run does not own, kept through it.
  Gestion().ConstruireInstantane(*moteurBase->Assouplissements(), MotAnnee);

  TPiloteCalcul(contexte, 0).PlacerCoursAutomatiquement(nullptr, 0);
  TCompteursEtatsCours etats;
  CompterEtatsCours(base, etats);
  EXPECT_GT(etats.Tous[EC_Pose], 10u) << "the run placed courses";
  EXPECT_TRUE(Gestion().EstActif());
  EXPECT_EQ(Gestion().CalculsDemarres(), 0u);
  const std::vector<std::string> apres = Violations(GenreMoteurProfesseur);
  EXPECT_NE(apres, avant) << "the run changed the teacher's violations";
  ASSERT_TRUE(Reconstruire());
  const std::vector<std::string> reconstruites = Violations(GenreMoteurProfesseur);
  std::vector<std::string> enTrop, manquantes;
  std::set_difference(apres.begin(), apres.end(), reconstruites.begin(), reconstruites.end(),
                      std::back_inserter(enTrop));
  std::set_difference(reconstruites.begin(), reconstruites.end(), apres.begin(), apres.end(),
                      std::back_inserter(manquantes));
  std::string texte;
  for (const std::string& l : enTrop) texte += "  after the run only: " + l.substr(0, 160) + "\n";
  for (const std::string& l : manquantes) texte += "  rebuild only: " + l.substr(0, 160) + "\n";
  EXPECT_TRUE(texte.empty()) << "the run's violations are those a rebuild finds\n" << texte;
}

// The pending-messages hook throws in the middle of a strategy's run: tracking stays on, the
// run's snapshot goes and the one in place before it (on weeks 1 to 4 alone) comes back.
TEST_F(SuiviViolationsCalcul, UneExceptionRemetLeSuiviCommeAvant) {
  ViolationALaMain();
  ASSERT_TRUE(Activer(true));
  const TMotSemaines quatre = 0b11110;
  Gestion().ConstruireInstantane(*moteurBase->Assouplissements(), quatre);
  std::vector<TypeIdentiteViolation> identites;
  for (const auto& [n, v] : suiviViolationsArticles<TypeArticleViolation>(Gestion().TableViolations()))
    if (Gestion().ChercherDansInstantane(v.Identite) != nullptr) identites.push_back(v.Identite);
  ASSERT_FALSE(identites.empty()) << "the snapshot holds the teacher's violation";
  std::size_t demarres = 0;
  TContexteMoteur& moteur = ContexteMoteur(contexte, 0);
  moteur.TraiterMessagesEnAttente = [&] {
    demarres = Gestion().CalculsDemarres();
    if (demarres != 0) throw std::runtime_error("façade en panne");
  };
  EXPECT_THROW(TPiloteCalcul(contexte, 0).PlacerCoursAutomatiquement(nullptr, 0), std::runtime_error);
  moteur.TraiterMessagesEnAttente = nullptr;
  EXPECT_EQ(demarres, 1u) << "thrown inside the run";
  EXPECT_TRUE(Gestion().EstActif());
  EXPECT_EQ(Gestion().CalculsDemarres(), 0u);
  for (const TypeIdentiteViolation& i : identites) {
    const TypeInstantaneViolation* kept = Gestion().ChercherDansInstantane(i);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->Semaines & ~quatre, 0u);
  }
}

}  // namespace brevanor
