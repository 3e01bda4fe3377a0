// The violation manager over private tables: recording the contributions of placed courses
// (every course of the resource summed once, a changed located span rebuilt, a pair's slave
// recording through its master), deleting a violation with its last relation, and the counts
// the softened place values ask for.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "core/services/Qo.h"
#include "engine/OutilsAssouplissements.h"
#include "engine/constraints/JeuDeContraintesCours.h"
#include "engine/constraints/softenings/GestionViolations.h"

using namespace brevanor;
using namespace brevanor::essai;

namespace {

class TPotentiellesPlacesEssai : public IViolationsPotentiellesDesPlaces {
 public:
  std::span<const TViolationPotentielle> PotentiellesALaPlace(std::uint32_t place) const override {
    const auto it = Places.find(place);
    return it != Places.end() ? std::span<const TViolationPotentielle>(it->second) : std::span<const TViolationPotentielle>{};
  }
  TJeuDAssouplissements* JeuAssouplissements() const override { return Jeu; }
  std::map<std::uint32_t, std::vector<TViolationPotentielle>> Places;
  TJeuDAssouplissements* Jeu = nullptr;
};

// A teacher, a class with a part; places of 10 steps a day.
struct TGestionEssai : TEcoleAssouplie {
  std::uint32_t Prof = Ecole.AjouterRessource(GenreMoteurProfesseur);
  std::uint32_t Classe = Ecole.AjouterRessource(GenreMoteurClasse);
  std::uint32_t Partie = Ecole.AjouterPartie(Classe);
  TGestionViolationsTmp Gestion{Source()};

  std::uint32_t Cours(std::uint32_t place, std::uint32_t duree, std::uint8_t genre, std::uint32_t ressource,
                      TMotSemaines semaines = MotAnnee) {
    TCoursMoteur c = CoursRegle(place, duree, EtatPose, semaines);
    c.DomainePotentiel = MotAnnee;
    const std::uint32_t n = Ecole.AjouterCours(c);
    Ecole.Lier(n, genre, ressource);
    return n;
  }
  static TViolationPotentielle Potentielle(std::uint8_t diagnostic, std::uint8_t genre, std::uint32_t ressource,
                                           std::uint32_t premiere, std::uint32_t longueur, std::uint32_t situee = 50,
                                           std::uint32_t maitre = 0, std::uint32_t esclave = 0) {
    TEnregistrementViolation e;
    e.Diagnostic = diagnostic;
    e.GenreRessource = genre;
    e.NumeroRessource = ressource;
    e.GenreViolation = PlageJournee;
    e.Semaines = MotAnnee;
    e.PremierePlace = premiere;
    e.NombrePlaces = longueur;
    e.PlaceSituee = situee;
    e.Mots[0] = maitre;
    e.Mots[1] = esclave;
    return CreerViolationPotentielle(e);
  }
  TypeArticleViolation Lue(std::uint32_t numero) const {
    TypeArticleViolation v;
    EXPECT_TRUE(Gestion.LireViolation(numero, v));
    return v;
  }
  // A violation written straight into the table.
  std::uint32_t Ecrire(std::uint8_t genre, std::uint32_t ressource, std::uint8_t diagnostic, TMotSemaines semaines,
                       std::uint8_t premierJour = 0, std::uint8_t dernierJour = 4) {
    TypeArticleViolation v;
    v.Identite = IdentiteEssai(genre, ressource, diagnostic);
    v.Identite.PremierJour = premierJour;
    v.Identite.DernierJour = dernierJour;
    v.SemainesViolees = DomaineDe(semaines);
    return Gestion.CreerViolation(v);
  }
};

}  // namespace

TEST(GestionViolationsEnregistrement, EveryCourseOfTheResourceIsSummedOnce) {
  TGestionEssai e;
  const std::uint32_t a = e.Cours(10, 2, GenreMoteurProfesseur, e.Prof);
  const std::uint32_t b = e.Cours(13, 2, GenreMoteurProfesseur, e.Prof);
  e.Cours(40, 2, GenreMoteurProfesseur, e.Prof);  // outside the span: no contribution
  const TViolationPotentielle p = TGestionEssai::Potentielle(DiagMaximumHoraireRessourceJourneeAB, 0, e.Prof, 10, 10);

  std::uint32_t numero = 0;
  ASSERT_TRUE(e.Gestion.EnregistrerViolationPotentielle(a, MotSemaine(3) | MotSemaine(4), p, e.Jeu.get(), &numero));
  ASSERT_NE(numero, 0u);
  TypeArticleViolation v = e.Lue(numero);
  EXPECT_EQ(MotDe(v.SemainesViolees), MotSemaine(3) | MotSemaine(4));
  EXPECT_EQ(v.Comptes[2], 2u);
  // New weeks: the weeks recorded are summed again from nothing, tallies and counts alike.
  ASSERT_TRUE(e.Gestion.EnregistrerViolationPotentielle(a, MotAnnee, p, e.Jeu.get(), &numero));
  v = e.Lue(numero);
  EXPECT_EQ(v.Cumuls[2][0], 4);
  EXPECT_EQ(v.Comptes[2], 2u);
  EXPECT_EQ(MotDe(v.SemainesViolees), MotAnnee);
  EXPECT_EQ(v.PlaceSituee, 50u);
  EXPECT_EQ(v.Cumuls[0][0], 4);   // 2 steps of each course
  EXPECT_EQ(v.Comptes[51], 2u);   // two relations of weight 1
  ASSERT_EQ(e.Gestion.RelationsDeViolation(numero).size(), 2u);

  // Recording the other course again changes nothing.
  ASSERT_TRUE(e.Gestion.EnregistrerViolationPotentielle(b, MotAnnee, p, e.Jeu.get()));
  v = e.Lue(numero);
  EXPECT_EQ(v.Cumuls[0][0], 4);
  EXPECT_EQ(v.Comptes[0], 2u);
  EXPECT_EQ(e.Gestion.RelationsDeViolation(numero).size(), 2u);

  // Another located span: the violation is rebuilt from scratch, nothing counted twice.
  const TViolationPotentielle deplacee =
      TGestionEssai::Potentielle(DiagMaximumHoraireRessourceJourneeAB, 0, e.Prof, 10, 10, 60);
  ASSERT_TRUE(e.Gestion.EnregistrerViolationPotentielle(b, MotAnnee, deplacee, e.Jeu.get(), &numero));
  v = e.Lue(numero);
  EXPECT_EQ(v.PlaceSituee, 60u);
  EXPECT_EQ(v.Cumuls[10][0], 4);
  EXPECT_EQ(v.Comptes[10], 2u);
  EXPECT_EQ(e.Gestion.RelationsDeViolation(numero).size(), 2u);
  EXPECT_EQ(TypeQo::NombreArticles(e.Gestion.TableViolations()), 1u);

  // A course whose weeks miss the violation's records nothing.
  const std::uint32_t ailleurs = e.Cours(11, 1, GenreMoteurProfesseur, e.Prof, MotSemaine(3));
  TViolationPotentielle autreSemaine = TGestionEssai::Potentielle(DiagMaximumHoraireRessourceJourneeAB, 0, e.Prof, 10, 10);
  autreSemaine.Semaines = MotSemaine(4);
  EXPECT_FALSE(e.Gestion.EnregistrerViolationPotentielle(ailleurs, MotAnnee, autreSemaine, e.Jeu.get()));
}

TEST(GestionViolationsEnregistrement, ThePairBelongsToItsMasterAndTheLastRelationTakesTheViolation) {
  TGestionEssai e;
  const std::uint32_t maitre = e.Cours(10, 2, GenreMoteurProfesseur, e.Prof);
  const std::uint32_t esclave = e.Cours(13, 2, GenreMoteurProfesseur, e.Prof);
  const TViolationPotentielle p =
      TGestionEssai::Potentielle(DiagSitesIncompatiblesDureeTrajet, 0, e.Prof, 10, 10, 50, maitre, esclave);
  ASSERT_TRUE(p.EstMaitreEsclave());

  std::uint32_t numero = 0;
  ASSERT_TRUE(e.Gestion.EnregistrerViolationPotentielle(esclave, MotAnnee, p, e.Jeu.get(), &numero));
  const std::vector<std::uint32_t> relations = e.Gestion.RelationsDeViolation(numero);
  ASSERT_EQ(relations.size(), 1u);
  TypeRelationViolationCours r;
  ASSERT_TRUE(e.Gestion.LireRelation(relations[0], r));
  EXPECT_EQ(r.NumeroCours, maitre);
  EXPECT_EQ(r.NumeroCompliceEsclave, esclave);
  EXPECT_EQ(e.Lue(numero).Comptes[0], 2u);  // the pair weighs 2

  // The slave takes part in the violation as accomplice.
  std::vector<std::uint32_t> commeCours, commeComplice;
  e.Gestion.CollecterRelationsDuCours(esclave, MotAnnee, {}, commeCours, commeComplice);
  EXPECT_TRUE(commeCours.empty());
  EXPECT_EQ(commeComplice, relations);
  e.Gestion.CollecterRelationsDuCours(maitre, MotAnnee, TypeDiagnostics::De({DiagPicOccupation}), commeCours,
                                      commeComplice);
  EXPECT_TRUE(commeCours.empty());

  // Deleting the last relation deletes the violation.
  ASSERT_TRUE(e.Gestion.SupprimerRelation(relations[0]));
  EXPECT_EQ(TypeQo::NombreArticles(e.Gestion.TableViolations()), 0u);
  EXPECT_EQ(e.Gestion.ChercherViolation(p), 0u);
}

TEST(GestionViolationsQuestions, CountsOverTheResourcesSharingATimetable) {
  TGestionEssai e;
  const TypeIdentiteViolation identiteClasse = IdentiteEssai(GenreMoteurClasse, e.Classe, DiagDemiJourneeTravaillee);
  EXPECT_EQ(e.Gestion.CompterViolationsRessource(identiteClasse, MotAnnee, 0), 0u);
  EXPECT_FALSE(e.Gestion.ExisteViolationMemesJours(identiteClasse, MotAnnee, 0));

  // A violation of the part counts for its class, once.
  e.Ecrire(GenreMoteurPartie, e.Partie, DiagDemiJourneeTravaillee, MotSemaine(5), 2, 3);
  EXPECT_EQ(e.Gestion.CompterViolationsRessource(identiteClasse, MotAnnee, 0), 1u);
  EXPECT_EQ(e.Gestion.CompterViolationsRessource(identiteClasse, MotSemaine(6), 0), 0u);
  TypeIdentiteViolation jours = identiteClasse;
  jours.PremierJour = jours.DernierJour = 3;
  EXPECT_TRUE(e.Gestion.ExisteViolationMemesJours(jours, MotAnnee, 0));
  jours.PremierJour = jours.DernierJour = 4;
  EXPECT_FALSE(e.Gestion.ExisteViolationMemesJours(jours, MotAnnee, 0));

  // Two diagnostics of the teacher are two constraints bent; one diagnostic counts once.
  e.Ecrire(GenreMoteurProfesseur, e.Prof, DiagMaximumHoraireRessourceJourneeAB, MotAnnee, 0, 0);
  e.Ecrire(GenreMoteurProfesseur, e.Prof, DiagMaximumHoraireRessourceJourneeAB, MotAnnee, 1, 1);
  EXPECT_EQ(e.Gestion.CompterDiagnosticsRessource(GenreMoteurProfesseur, e.Prof, MotAnnee, 0), 1u);
  e.Ecrire(GenreMoteurProfesseur, e.Prof, DiagPlageHoraireGarantie, MotSemaine(2));
  EXPECT_EQ(e.Gestion.CompterDiagnosticsRessource(GenreMoteurProfesseur, e.Prof, MotAnnee, 0), 2u);
  EXPECT_EQ(e.Gestion.CompterDiagnosticsRessource(GenreMoteurProfesseur, e.Prof, MotSemaine(3), 0), 1u);
}

TEST(GestionViolationsQuestions, ProblemsOfAViolationAgainstItsSoftening) {
  TGestionEssai e;
  const std::uint32_t v = e.Ecrire(GenreMoteurProfesseur, e.Prof, DiagMaximumHoraireRessourceJourneeAB, MotAnnee, 0, 0);
  TAssouplissement& s = e.No(1);
  // Without a softening, whatever the figures.
  EXPECT_EQ(e.Gestion.ProblemesDeViolation(v, nullptr, MotAnnee), 1u);
  // An inactive softening allows no violation; an active one its count.
  EXPECT_EQ(e.Gestion.ProblemesDeViolation(v, &s, MotAnnee) & 2u, 2u);
  s.SetActif(true);
  ASSERT_EQ(s.NbViolationsAutoriseesParRessource(), 1u);
  EXPECT_EQ(e.Gestion.ProblemesDeViolation(v, &s, MotAnnee) & 6u, 0u);
  e.Ecrire(GenreMoteurProfesseur, e.Prof, DiagMaximumHoraireRessourceJourneeAB, MotAnnee, 1, 1);
  EXPECT_EQ(e.Gestion.ProblemesDeViolation(v, &s, MotAnnee) & 2u, 2u);
  // With one constraint bent at most per resource, a second diagnostic fails bit 4.
  s.SetNbViolationsAutoriseesParRessource(5);
  e.Jeu->DefinirNbMaxContraintesAssoupliesParRessource(1);
  EXPECT_EQ(e.Gestion.ProblemesDeViolation(v, &s, MotAnnee) & 4u, 0u);
  e.Ecrire(GenreMoteurProfesseur, e.Prof, DiagPlageHoraireGarantie, MotAnnee);
  EXPECT_EQ(e.Gestion.ProblemesDeViolation(v, &s, MotAnnee) & 4u, 4u);
}
