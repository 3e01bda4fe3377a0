// Reading courses from the base file when a record they refer to is gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "model/OutilsCours.h"
#include "model/courses/Cours.h"
#include "model/orders/TableGenre.h"
#include "netbase/ControleBase.h"

namespace brevanor::test {

class CoursLecture : public BaseCoursEssai {
 protected:
  // Makes the subject's record of the file a free place, so that it reads as gone.
  void EffacerMatiereDuFichier(const std::string& libelle) {
    std::ifstream entree(Chemin(), std::ios::binary);
    std::vector<char> octets((std::istreambuf_iterator<char>(entree)), std::istreambuf_iterator<char>());
    entree.close();
    const std::string motif = std::string(1, static_cast<char>(libelle.size())) + libelle;
    const auto trouve = std::search(octets.begin(), octets.end(), motif.begin(), motif.end());
    ASSERT_NE(trouve, octets.end());
    const auto debut = trouve - 11;  // the ident and the empty code before the label
    std::fill(debut, debut + GenreMatiereEssai.TailleReseau, static_cast<char>(0xFF));
    std::ofstream sortie(Chemin(), std::ios::binary | std::ios::trunc);
    sortie.write(octets.data(), static_cast<std::streamsize>(octets.size()));
  }
};

TEST_F(CoursLecture, UnCoursDontLaMatiereManqueEstGardeSansElle) {
  const std::uint32_t oubliee = AjouterMatiere("ZzOubliee");
  TypeCours m = Modele(6, 2);
  m.Matiere = oubliee;
  (void)CreerCours(m);
  m.StatutCours = SC_ConseilDeClasse;
  (void)CreerCours(m);
  ASSERT_EQ(base->EcrireFichiers(nullptr), nullptr);
  EffacerMatiereDuFichier("ZzOubliee");

  TResultat* r = Relire();
  ASSERT_NE(r, nullptr);
  // Only the normal teaching course reports its subject; both are kept without one.
  const std::string texte = TexteResultat(r);
  const std::string echec = "Matière cours invalide";
  const auto premier = texte.find(echec);
  EXPECT_NE(premier, std::string::npos) << texte;
  EXPECT_EQ(texte.find(echec, premier + 1), std::string::npos) << texte;
  TNetGenre* t = TableCours();
  ASSERT_EQ(TypeQo::NombreArticles(t->Curseur()), 2u);
  for (bool ok = TypeQo::Premier(t->Curseur(), 1); ok; ok = TypeQo::Suivant(t->Curseur(), 1))
    EXPECT_EQ(Lire(TypeQo::ArticleCourant(t->Curseur())).Matiere, 0u);
}

// A course journaled after the last save whose subject is gone from the file: the replay
// keeps it without its subject, as the file's own records are kept, and reports it.
TEST_F(CoursLecture, UnCoursRejoueDuJournalDontLaMatiereManqueEstGardeSansElle) {
  const std::uint32_t oubliee = AjouterMatiere("ZzJournal");
  ASSERT_EQ(base->EcrireFichiers(nullptr), nullptr);
  base->Controle()->SetEcritureImmediate(true);
  TypeCours m = Modele(6, 2);
  m.Matiere = oubliee;
  m.IdentifiantCours = 5;
  ASSERT_NE(CreerCours(m), 0u);
  EffacerMatiereDuFichier("ZzJournal");

  TResultat* r = Relire();
  const std::string texte = TexteResultat(r);
  EXPECT_NE(texte.find("Matière cours invalide"), std::string::npos) << texte;
  TNetGenre* t = TableCours();
  ASSERT_EQ(TypeQo::NombreArticles(t->Curseur()), 1u) << texte;
  ASSERT_TRUE(TypeQo::Premier(t->Curseur(), 1));
  const TypeCours relu = Lire(TypeQo::ArticleCourant(t->Curseur()));
  EXPECT_EQ(relu.Matiere, 0u);
  EXPECT_EQ(relu.IdentifiantCours, 5u);
}

}  // namespace brevanor::test
