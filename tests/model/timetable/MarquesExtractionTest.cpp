// The extraction marks: refusals of the empty articles, the unchanged answer, the rooms read and
// marked through their groups, and the course marks carried between fathers and children.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "model/OutilsSalles.h"
#include "model/courses/Classes.h"
#include "model/courses/DureeCours.h"
#include "model/courses/Eleves.h"
#include "model/courses/Professeurs.h"
#include "model/people/Responsables.h"
#include "model/reference/Matieres.h"
#include "model/reference/classparts/Groupes.h"
#include "model/timetable/MarquesExtraction.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

class MarquesExtraction : public BaseSallesOrdres {
 protected:
  std::uint32_t Professeur(const std::string& nom, const std::string& prenom) {
    TypeProfesseur p;
    EcrireTexteCourt(&p.Nom, 30, nom);
    EcrireTexteCourt(&p.Prenom, 16, prenom);
    return Ajouter(GenreTableProfesseur, &p);
  }
  std::uint32_t Classe(const std::string& nom) {
    TypeClasse c;
    EcrireTexteCourt(&c.Nom, 16, nom);
    return Ajouter(GenreTableClasse, &c);
  }
  std::uint32_t Groupe(const std::string& nom) {
    TypeGroupe g;
    EcrireTexteCourt(&g.Nom, LongueurNomGroupe, nom);
    return Ajouter(GenreTableGroupe, &g);
  }
  std::uint32_t Matiere(const std::string& code, const std::string& libelle) {
    TypeMatiere m;
    EcrireTexteCourt(&m.Code, 6, code);
    EcrireTexteCourt(&m.Libelle, 30, libelle);
    return Ajouter(GenreMatiere, &m);
  }
  // The raw mark of a record of the table, whatever the groups.
  template <class T>
  std::uint8_t Marque(TNetGenre* t, std::uint32_t n, std::uint8_t T::*champ) {
    T a;
    EXPECT_TRUE(TypeQo::LireArticle(t->Curseur(), n, &a)) << n;
    return a.*champ;
  }
  std::uint8_t MarqueSalle(std::uint32_t s) { return Lue(s).EstExtraite; }
  std::uint8_t MarqueCours(std::uint32_t c) { return Lire(c).EstExtrait; }
  void FixerMarqueCours(std::uint32_t cours, std::uint8_t v) {
    TypeCours c = Lire(cours);
    c.EstExtrait = v;
    ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), cours, &c));
  }
  std::uint32_t Pere() {
    TypeCours m = Modele(2, 4);
    m.Parente = PC_CoursPere;
    return CreerCours(m);
  }
};

// Each kind refuses its empty article (and teachers the not-designated one), keeps the record
// where it was, and answers true at once for a mark that already has the value.
TEST_F(MarquesExtraction, EmptyArticlesAreNeverMarkedAndAnUnchangedMarkAnswersTrue) {
  ASSERT_NE(TAccesProfesseurs::Table(base), nullptr);
  ASSERT_NE(TAccesGroupes::Table(base), nullptr);
  ASSERT_NE(TAccesClasses::Table(base), nullptr);
  const std::uint32_t profVide = Professeur("", "");
  const std::uint32_t nonDesigne = Professeur(TAccesProfesseurs::NomNonDesigne(), "");
  const std::uint32_t prof = Professeur("Martin", "Anne");
  const std::uint32_t groupeVide = Groupe(""), groupe = Groupe("G1");
  const std::uint32_t classeVide = Classe(""), classe = Classe("3A");
  const std::uint32_t matiereVide = Matiere("", ""), mat = Matiere("MA", "Maths");
  const std::uint32_t salle = Salle("S1");
  struct TCas {
    const char* Nom;
    std::uint8_t Genre;  // 9: subjects
    std::uint32_t Numero;
    bool Accepte;
  };
  const std::vector<TCas> cas{
      {"teacher", 0, prof, true},           {"empty teacher", 0, profVide, false},
      {"not designated", 0, nonDesigne, false}, {"group", 1, groupe, true},
      {"empty group", 1, groupeVide, false}, {"class", 2, classe, true},
      {"empty class", 2, classeVide, false}, {"room", 4, salle, true},
      {"no-room article", 4, vide, false},  {"subject", 9, mat, true},
      {"empty subject", 9, matiereVide, false}, {"unknown genre", 3, classe, false},
  };
  for (const TCas& c : cas) {
    const auto marquer = [&](bool v) {
      return c.Genre == 9 ? SetExtraitMatiere(base, c.Numero, v) : SetExtraitGenre(base, c.Genre, c.Numero, v);
    };
    const auto lue = [&] {
      TypeMatiere m;
      return c.Genre == 9 ? TypeQo::LireArticle(TMatiere::Table(base)->Curseur(), c.Numero, &m) && m.EstExtraite != 0
                          : EstExtraitGenre(base, c.Genre, c.Numero);
    };
    EXPECT_EQ(marquer(true), c.Accepte) << c.Nom;
    EXPECT_EQ(lue(), c.Accepte) << c.Nom;
    // Clearing a mark that is already clear is "unchanged" for teachers, groups, classes and
    // subjects, refused first for the no-room article.
    if (!c.Accepte && c.Genre != 3) {
      EXPECT_EQ(marquer(false), c.Genre != 4) << c.Nom;
    }
  }
  // A missing number: false; the unchanged answer writes nothing.
  EXPECT_FALSE(SetExtraitProfesseur(base, 9999, true));
  const std::uint64_t avant = TypeQo::EstampilleDe(TAccesProfesseurs::Table(base)->Curseur());
  EXPECT_TRUE(SetExtraitProfesseur(base, prof, true));
  EXPECT_EQ(TypeQo::EstampilleDe(TAccesProfesseurs::Table(base)->Curseur()), avant);
  // The numbered form keeps the table's position.
  ASSERT_TRUE(TAccesProfesseurs::Table(base)->AllerA(profVide));
  EXPECT_TRUE(SetExtraitProfesseur(base, prof, false));
  EXPECT_EQ(TAccesProfesseurs::NumeroCourant(base), profVide);
  EXPECT_EQ(Marque(TAccesProfesseurs::Table(base), prof, &TypeProfesseur::EstExtrait), 0);
  // Class parts cannot be extracted, and a list answers for its last number.
  EXPECT_FALSE(SetExtraitTousGenre(base, 3, true));
  const std::vector<std::uint32_t> classes{classe, classeVide};
  EXPECT_FALSE(SetExtraitListeGenre(base, 2, classes, true));
  EXPECT_TRUE(EstExtraitGenre(base, 2, classe));
}

// Guardians are never refused and answer an unchanged mark at once; students are always
// written, unchanged or not.
TEST_F(MarquesExtraction, GuardiansAndStudentsAreMarkedWithoutRefusal) {
  ASSERT_NE(TAccesResponsables::Table(base), nullptr);
  ASSERT_NE(TEleve::Table(base), nullptr);
  TypeResponsable r;
  const std::uint32_t responsable = Ajouter(GenreResponsable, &r);  // empty name: still accepted
  TypeEleve e;
  const std::uint32_t eleve = Ajouter(GenreEleve, &e);
  EXPECT_TRUE(SetExtraitResponsable(base, responsable, true));
  EXPECT_EQ(Marque(TAccesResponsables::Table(base), responsable, &TypeResponsable::EstExtrait), 1);
  const auto estampille = [](TNetGenre* t) { return TypeQo::EstampilleDe(t->Curseur()); };
  std::uint64_t avant = estampille(TAccesResponsables::Table(base));
  EXPECT_TRUE(SetExtraitResponsable(base, responsable, true));
  EXPECT_EQ(estampille(TAccesResponsables::Table(base)), avant);
  EXPECT_TRUE(SetExtraitEleve(base, eleve, true));
  EXPECT_EQ(Marque(TEleve::Table(base), eleve, &TypeEleve::EstExtrait), 1);
  avant = estampille(TEleve::Table(base));
  EXPECT_TRUE(SetExtraitEleve(base, eleve, true));
  EXPECT_GT(estampille(TEleve::Table(base)), avant);
  EXPECT_FALSE(SetExtraitEleve(base, 9999, true));
}

// C lies in H, which lies in G; A lies in G; Seule in no group.
TEST_F(MarquesExtraction, RoomsAreMarkedAndReadThroughTheirGroups) {
  const std::uint32_t g = Salle("G", 3), h = Salle("H", 2), a = Salle("A"), c = Salle("C"), seule = Salle("Seule");
  (void)Membre(g, a, 1);
  (void)Membre(g, h, 2);
  (void)Membre(h, c, 1);
  ASSERT_TRUE(SetExtraitSalle(base, c, true));
  const std::vector<std::uint32_t> salles{c, seule};
  SetExtraitSalles(base, salles, true);
  EXPECT_EQ(MarqueSalle(c), 0);
  EXPECT_EQ(MarqueSalle(h), 1);
  EXPECT_EQ(MarqueSalle(g), 1);
  EXPECT_EQ(MarqueSalle(seule), 1);
  EXPECT_EQ(MarqueSalle(a), 0);
  // The room reads the outer group's mark.
  EXPECT_TRUE(EstExtraitGenre(base, 4, c));
  EXPECT_TRUE(EstExtraitGenre(base, 4, a));
  ASSERT_TRUE(SetExtraitSalle(base, g, false));
  EXPECT_FALSE(EstExtraitGenre(base, 4, c));
  EXPECT_EQ(MarqueSalle(h), 1);
  // The current room: its own mark; its group's only when the groups are deployed or it is a group.
  ASSERT_TRUE(SetExtraitSalle(base, g, true));
  ASSERT_TRUE(Salles()->AllerA(a));
  EXPECT_FALSE(EstExtraiteSalleCourante(base, false));
  EXPECT_TRUE(EstExtraiteSalleCourante(base, true));
  ASSERT_TRUE(Salles()->AllerA(h));
  EXPECT_TRUE(EstExtraiteSalleCourante(base, false));
  // Extracting a room of a group marks the outermost group.
  SetExtraitSalles(base, std::vector<std::uint32_t>{c, seule}, false);
  EXPECT_EQ(MarqueSalle(g), 0);
  EXPECT_TRUE(ExtraireSalleOuGroupe(base, c));
  EXPECT_EQ(MarqueSalle(g), 1);
  EXPECT_EQ(MarqueSalle(c), 0);
  EXPECT_TRUE(ExtraireSalleOuGroupe(base, seule));
  EXPECT_EQ(MarqueSalle(seule), 1);
  // Every room but the rooms of a group: A, C and H keep their marks.
  EXPECT_TRUE(SetExtraitTousGenre(base, 4, false));
  EXPECT_EQ(MarqueSalle(g), 0);
  EXPECT_EQ(MarqueSalle(seule), 0);
  ASSERT_TRUE(SetExtraitSalle(base, h, true));
  EXPECT_TRUE(SetExtraitTousGenre(base, 4, true));
  EXPECT_EQ(MarqueSalle(a), 0);
  EXPECT_EQ(MarqueSalle(c), 0);
}

TEST_F(MarquesExtraction, AChildIsMarkedThroughItsFather) {
  const std::uint32_t pere = Pere();
  const std::uint32_t f1 = CreerFils(pere, 0), f2 = CreerFils(pere, 1);
  for (const std::uint32_t n : {pere, f1, f2}) FixerMarqueCours(n, 0);
  TCalculDureeCours::De(base).ARecalculer = false;
  // Marking a child marks its father and, the children shown, its brothers.
  ASSERT_EQ(Lire(f1).CoursPere, pere);
  ASSERT_EQ(Lire(f1).Parente, PC_CoursFils);
  ASSERT_EQ(Lire(pere).Parente, PC_CoursPere);
  ASSERT_EQ(Lire(pere).StatutCours, SC_EnseignementNormal);
  MarquerExtractionCours(base, f1, true, true);
  EXPECT_EQ(MarqueCours(pere), 1);
  EXPECT_EQ(MarqueCours(f1), 1);
  EXPECT_EQ(MarqueCours(f2), 1);
  EXPECT_TRUE(TCalculDureeCours::De(base).ARecalculer);
  // Clearing the father with the children hidden clears them all.
  MarquerExtractionCours(base, pere, false, false);
  EXPECT_EQ(MarqueCours(pere), 0);
  EXPECT_EQ(MarqueCours(f1), 0);
  EXPECT_EQ(MarqueCours(f2), 0);
  // Setting it with the children hidden leaves them as they were.
  FixerMarqueCours(f2, 1);
  MarquerExtractionCours(base, pere, true, false);
  EXPECT_EQ(MarqueCours(pere), 1);
  EXPECT_EQ(MarqueCours(f1), 0);
  EXPECT_EQ(MarqueCours(f2), 1);
  // A child whose mark already has the value changes nothing; one whose mark differs
  // changes its father (and through it, the value false, every child).
  MarquerExtractionCours(base, f2, true, false);
  EXPECT_EQ(MarqueCours(f1), 0);
  MarquerExtractionCours(base, f1, false, false);
  EXPECT_EQ(MarqueCours(pere), 1);
  MarquerExtractionCours(base, f2, false, false);
  EXPECT_EQ(MarqueCours(pere), 0);
  EXPECT_EQ(MarqueCours(f2), 0);
  // The list form never takes a child itself; the walk over all courses marks fathers and
  // simple courses (children following when shown).
  MarquerExtractionCours(base, pere, false, false);
  ExtraireListeCours(base, std::vector<std::uint32_t>{f1, 9999}, true);
  EXPECT_EQ(MarqueCours(pere), 0);
  EXPECT_EQ(MarqueCours(f1), 0);
  ExtraireTousLesCours(base, true, true);
  EXPECT_EQ(MarqueCours(pere), 1);
  EXPECT_EQ(MarqueCours(f1), 1);
}

TEST_F(MarquesExtraction, OnlyNormalTeachingCoursesAreMarked) {
  TypeCours m = Modele();
  m.StatutCours = SC_EnseignementNormal + 1;
  const std::uint32_t autre = CreerCours(m);
  const std::uint32_t normal = CreerCours(Modele(6, 1));
  ASSERT_NE(autre, 0u);
  FixerMarqueCours(autre, 0);
  FixerMarqueCours(normal, 0);
  MarquerExtractionCours(base, autre, true, true);
  EXPECT_EQ(MarqueCours(autre), 0);
  ExtraireTousLesCours(base, true, true);
  EXPECT_EQ(MarqueCours(autre), 0);
  EXPECT_EQ(MarqueCours(normal), 1);
  // The current-course form and the position kept.
  ASSERT_TRUE(TableCours()->AllerA(normal));
  ExtraireCoursCourant(base, false, true);
  EXPECT_EQ(MarqueCours(normal), 0);
  EXPECT_EQ(TCours::Courant(base), normal);
}

}  // namespace
