// The grade-book assistant's display tables: the course table's six indexes (uniqueness that
// leaves everything as it was, a unique index switched on over duplicates, the sort types, the
// code page's byte order of texts), numbers taken again after deletions, the group table's
// order, and what the lists draw of a row.
#include "exchange/xmlexport/TablesAffichageAssistant.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/kit/models/StylesPolice.h"

namespace brevanor {
namespace {

using TLigne = TypeAffichageCoursExportMORVANE;

// All rows share level and subject, so what sets them apart is the resource, the course, the
// duration and the shown flag given by the test.
TLigne Ligne(const std::string& ressource, std::uint32_t cours, double duree = 0, std::uint8_t visible = 0) {
  TLigne l;
  l.Niveau = NA_Cours;
  l.TexteRessource = ressource;
  l.CodeMatiere = "MATH";
  l.Cours = cours;
  l.Duree.Valeur = duree;
  l.Visible = visible;
  return l;
}

// Lists the courses in an index's order. Positions run from 1 to Nombre inclusive; the index turns
// a position into an article number, and the table turns that number into the row.
template <class T, class I>
std::vector<std::uint32_t> Ordre(const T& table, I* index) {
  std::vector<std::uint32_t> cours;
  for (std::uint32_t p = 1; p <= index->Nombre(); ++p) cours.push_back(table.Article(index->NumeroALaPosition(p))->Cours);
  return cours;
}

TEST(AffichageAssistantExportMORVANE, UneCleEnDoubleNeChangeRien) {
  TAffichageAssistantExportMORVANE t;
  std::uint32_t n = 0;
  ASSERT_TRUE(t.Ajouter(Ligne("DUPONT", 1), n));
  EXPECT_FALSE(t.Ajouter(Ligne("DUPONT", 1), n));
  // A refused addition sets the number to 0, so the 1 left by the first call cannot be mistaken
  // for a new row.
  EXPECT_EQ(n, 0u);
  EXPECT_EQ(t.Nombre(), 1u);
  // Three indexes are active from the start and three are off. The refused row must be in none of
  // the active ones, including those whose own key would have accepted it.
  for (auto* i : {t.IndexCle, t.IndexTri, t.IndexCours}) EXPECT_EQ(i->Nombre(), 1u);
  for (auto* i : {t.IndexFamille, t.IndexArbre, t.IndexService}) EXPECT_FALSE(i->EstActif());
}

TEST(AffichageAssistantExportMORVANE, LesNumerosLibresSontRepris) {
  TAffichageAssistantExportMORVANE t;
  std::uint32_t n = 0;
  // The rows take numbers 1 to 9 in order, so here number and course are the same.
  for (std::uint32_t c = 1; c <= 9; ++c) ASSERT_TRUE(t.Ajouter(Ligne("R", c), n));
  ASSERT_TRUE(t.Supprimer(3));
  ASSERT_TRUE(t.Supprimer(7));
  ASSERT_TRUE(t.Ajouter(Ligne("R", 10), n));
  // The number freed last is used first: 3 then 7 were deleted, so the next rows get 7 and then 3.
  EXPECT_EQ(n, 7u);
  ASSERT_TRUE(t.Ajouter(Ligne("R", 11), n));
  EXPECT_EQ(n, 3u);
  // Reused numbers do not affect the order: course 10 sits in number 7 and course 11 in number 3,
  // yet both come last because the index follows the course.
  EXPECT_EQ(Ordre(t, t.IndexCours), (std::vector<std::uint32_t>{1, 2, 4, 5, 6, 8, 9, 10, 11}));
}

TEST(AffichageAssistantExportMORVANE, UnIndexUniqueSurDesDoublonsResteEteintEtVide) {
  TAffichageAssistantExportMORVANE t;
  std::uint32_t n = 0;
  // Two courses of two teachers: the same service key (level, subject, others, detail).
  ASSERT_TRUE(t.Ajouter(Ligne("DUPONT", 1), n));
  ASSERT_TRUE(t.Ajouter(Ligne("MARTIN", 2), n));
  // SetActif reports nothing itself, so a refusal shows only in EstActif. The second row repeats
  // the first one's key, and the index must then be emptied rather than left holding one row,
  // while the indexes already active keep both.
  t.IndexService->SetActif(true);
  EXPECT_FALSE(t.IndexService->EstActif());
  EXPECT_EQ(t.IndexService->Nombre(), 0u);
  EXPECT_EQ(t.IndexCle->Nombre(), 2u);
  // Without duplicates it takes every row.
  TAffichageAssistantExportMORVANE u;
  ASSERT_TRUE(u.Ajouter(Ligne("DUPONT", 1), n));
  u.IndexService->SetActif(true);
  EXPECT_TRUE(u.IndexService->EstActif());
  EXPECT_EQ(u.IndexService->Nombre(), 1u);
}

TEST(AffichageAssistantExportMORVANE, LesTypesDeTri) {
  TAffichageAssistantExportMORVANE t;
  std::uint32_t n = 0;
  // The durations run against the order of the names among the hidden rows, A 0.08 and C 0.02, so
  // sorting by resource and sorting by duration give different lists.
  ASSERT_TRUE(t.Ajouter(Ligne("A", 1, 0.08), n));
  ASSERT_TRUE(t.Ajouter(Ligne("B", 2, 0.04, 1), n));
  ASSERT_TRUE(t.Ajouter(Ligne("C", 3, 0.02), n));
  ASSERT_TRUE(t.Ajouter(Ligne("D", 4, 0.06, 1), n));
  EXPECT_EQ(t.TypeTri(), 1);
  EXPECT_EQ(Ordre(t, t.IndexTri), (std::vector<std::uint32_t>{2, 4, 1, 3}));  // shown first, then by resource
  // Changing the sort type reorders the rows already in the table. Among the hidden ones C (0.02)
  // now passes before A (0.08).
  t.DefinirTri(4);
  EXPECT_EQ(Ordre(t, t.IndexTri), (std::vector<std::uint32_t>{2, 4, 3, 1}));  // shown first, then by duration
  // Durations within their tolerance are equal: the resource decides.
  ASSERT_TRUE(t.Modifier(1, Ligne("A", 1, 0.02 + 1e-13)));
  // A now lasts 0.02 + 1e-13 against 0.02 for C. An exact comparison would leave C first; with the
  // tolerance they tie and A comes first by name.
  EXPECT_EQ(Ordre(t, t.IndexTri), (std::vector<std::uint32_t>{2, 4, 1, 3}));
  // The change of row 3 that follows makes C shown, and Modifier has to move it in the active
  // index: it joins B and D, giving 2, 3, 4, and hidden A stays last.
  t.DefinirTri(9);
  ASSERT_TRUE(t.Modifier(3, Ligne("C", 3, 0.02, 1)));
  EXPECT_EQ(Ordre(t, t.IndexTri), (std::vector<std::uint32_t>{2, 3, 4, 1}));  // shown first, then by course
}

TEST(AffichageAssistantExportMORVANE, LesTextesSeComparentDansLaPageDeCode) {
  // "€" is byte 0x80 and "é" 0xE9 in Windows-1252 (their UTF-8 bytes sort the other way).
  TAffichageAssistantExportMORVANE t;
  std::uint32_t n = 0;
  ASSERT_TRUE(t.Ajouter(Ligne("\xC3\xA9", 1), n));
  ASSERT_TRUE(t.Ajouter(Ligne("\xE2\x82\xAC", 2), n));
  ASSERT_TRUE(t.Ajouter(Ligne("Z", 3), n));
  // "Z" is 0x5A, so the order is 5A, 80, E9. Compared as UTF-8, C3 would come before E2 and the
  // result would be 3, 1, 2.
  EXPECT_EQ(Ordre(t, t.IndexCle), (std::vector<std::uint32_t>{3, 2, 1}));
}

TEST(AffichageGroupeExportMORVANE, ChaqueGroupeAvantSesComposantes) {
  TAffichageGroupeExportMORVANE t;
  // Composante 0 is the row of the group itself, 1 that of one of its components.
  auto ligne = [](std::uint32_t groupe, std::uint8_t composante, const char* nom, const char* classe,
                  const char* partition = "", const char* partie = "") {
    TypeAffichageGroupeExportMORVANE l;
    l.Groupe = groupe;
    l.Composante = composante;
    l.NomGroupe = nom;
    l.NomClasse = classe;
    l.NomPartition = partition;
    l.NomPartie = partie;
    return l;
  };
  std::uint32_t n = 0;
  // The rows go in mixed, with components ahead of their group, so the order read below can only
  // come from the index.
  ASSERT_TRUE(t.Ajouter(ligne(2, 1, "G2", "4A"), n));
  ASSERT_TRUE(t.Ajouter(ligne(1, 1, "G1", "3B", "Langues", "Allemand"), n));
  ASSERT_TRUE(t.Ajouter(ligne(1, 0, "G1", ""), n));
  ASSERT_TRUE(t.Ajouter(ligne(1, 1, "G1", "3A"), n));
  ASSERT_TRUE(t.Ajouter(ligne(2, 0, "G2", ""), n));
  std::vector<std::string> noms;
  // A component is indented by four spaces. A whole class shows its name alone; a part shows the
  // class and the partition in angle brackets, then its own name.
  for (std::uint32_t p = 1; p <= t.Index->Nombre(); ++p) noms.push_back(TexteNomLigneGroupe(*t.Article(t.Index->NumeroALaPosition(p))));
  EXPECT_EQ(noms, (std::vector<std::string>{"G1", "    3A", "    <3B><Langues>Allemand", "G2", "    4A"}));
  // Article takes the row's number, not its position: 3 is the third row added, the group G1, and
  // 1 is the component of G2.
  EXPECT_EQ(StyleLigneGroupe(*t.Article(3)), StyleGras);
  EXPECT_EQ(StyleLigneGroupe(*t.Article(1)), 0);
  // A part without partition: the class in angle brackets, then the part.
  EXPECT_EQ(TexteNomLigneGroupe(ligne(1, 1, "G1", "3B", "", "Gr1")), "    <3B>Gr1");
  const auto g = ligne(1, 0, "G1", "");
  // The last argument, 9, is used only when both flags are false; either one alone gives the row's
  // colour, 5.
  EXPECT_EQ(CouleurFondLigneGroupe(g, 5, false, false, 9), 9u);
  EXPECT_EQ(CouleurFondLigneGroupe(g, 5, true, false, 9), 5u);
  EXPECT_EQ(CouleurFondLigneGroupe(g, 5, false, true, 9), 5u);
}

TEST(AffichageAssistantExportMORVANE, LesColonnesEtLesTextesDesLignes) {
  // The final "e" of "Durée" is written \x65 because a hexadecimal escape takes every hex digit
  // that follows: "\xA9e" would be read as one oversized value. The "r" and "q" after the other
  // accents are not hex digits. Unknown and empty names give 0, the same as the first column.
  const std::pair<const char*, int> colonnes[] = {{"RessourcePrinc", 0}, {"Mati\xC3\xA8re", 1}, {"RessourceSec", 2},
                                                 {"Dur\xC3\xA9\x65", 3},  {"Fr\xC3\xA9quence", 4}, {"ExportMorvane", 5},
                                                 {"Autre", 0},          {"", 0}};
  for (const auto& [nom, rang] : colonnes) EXPECT_EQ(IndiceColonne(nom), rang) << nom;

  TLigne cours = Ligne("DUPONT", 1);
  cours.TexteDetail = "6A";
  // Copied once the detail is set, so the three rows differ only by level until the statuses are
  // assigned.
  TLigne service = cours, ressource = cours;
  service.Niveau = NA_Service;
  ressource.Niveau = NA_Ressource;
  const char* statuts[] = {"Notation + Emploi du temps", "Emploi du temps", "Ne pas exporter", ""};
  // The status is the index into the texts; 3 is past the known ones and gives an empty text. A
  // service row stays empty whatever its status.
  for (std::uint8_t s = 0; s < 4; ++s) {
    cours.StatutExport = service.StatutExport = s;
    EXPECT_EQ(TexteStatutExport(cours), statuts[s]);
    EXPECT_EQ(TexteStatutExport(service), "");
  }
  EXPECT_EQ(TexteRessourceOuDetail(cours), "6A");
  EXPECT_EQ(TexteRessourceOuDetail(service), "6A");
  EXPECT_EQ(TexteRessourceOuDetail(ressource), "DUPONT");
  EXPECT_EQ(StyleLigne(ressource), StyleGras);
  EXPECT_EQ(StyleLigne(service), StyleGras);
  EXPECT_EQ(StyleLigne(cours), 0);
  // Starts true so that the check proves the function clears it. A service row gets its empty text
  // even with a null first argument.
  bool souligne = true;
  EXPECT_EQ(TexteFrequence(nullptr, service, souligne), "");
  EXPECT_FALSE(souligne);

  TJeuxCouleurs jeu;
  // Each possible source of the colour has its own value (1, 3, 5, 9), so a result tells which one
  // was used.
  jeu.Claire = 3;
  jeu.Moyen2 = 5;
  const TColor c = 1, fond = 9;
  // A course takes the row colour 1 only when garder is set and enFond is not, otherwise the
  // background 9. A service takes 1 when garder is set, else Claire, 3. A resource takes Moyen2,
  // 5, when not selected and 1 when selected.
  struct TCas {
    const TLigne* ligne;
    bool garder, enFond, selectionne;
    TColor attendu;
  } cas[] = {{&cours, true, false, true, c},      {&cours, true, true, false, fond},    {&cours, false, false, false, fond},
             {&cours, true, false, false, c},     {&service, false, false, false, 3},   {&service, true, false, false, c},
             {&ressource, true, false, false, 5}, {&ressource, false, true, true, c}};
  for (const auto& k : cas)
    EXPECT_EQ(CouleurFondLigne(*k.ligne, c, jeu, k.garder, k.enFond, k.selectionne, fond), k.attendu)
        << int(k.ligne->Niveau) << k.garder << k.enFond << k.selectionne;
}

}  // namespace
}  // namespace brevanor
