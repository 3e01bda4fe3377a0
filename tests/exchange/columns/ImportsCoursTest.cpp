// The column imports of courses and of teachers' plannings over a school built by the
// product's orders in a base file: the courses a few lines make (their subject, resources,
// duration and place read back through the base), the lines refused and
// nothing half-made, the existing resources reused, the merges of the planning hours, and the
// preview that leaves the saved base byte-identical.
#include "core/objects/Traduction.h"
#include "exchange/columns/ImportsCours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/constraints/MoteurBase.h"
#include "exchange/EssaisEchange.h"
#include "exchange/columns/CiblesImportBase.h"
#include "exchange/columns/CoursImportBase.h"
#include "exchange/columns/OutilsEcoleImport.h"
#include "exchange/columns/SourcesTexte.h"
#include "model/courses/Classes.h"
#include "model/reference/classparts/Groupes.h"
#include "model/timetable/precisions/PrecisionsCoursComplexe.h"
#include "model/courses/Cours.h"
#include "model/courses/Professeurs.h"
#include "model/reference/Matieres.h"
#include "model/settings/HeuresPlaces.h"
#include "model/settings/Reglages.h"
#include "model/settings/ReglagesBase.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"

namespace brevanor {
namespace {

using G = TGenreCibleImport;
using TRel = TRelationCoursRessource;

// Lays the import targets and the course maker over a small school base. SetUp keeps a strict
// order: base, engine, place times, then the two objects built on the base. TearDown goes back the
// same way and drops both objects while the base still exists. The helpers turn names into record
// numbers and read courses back, so that the tests compare with what the base holds.
class ImportsCours : public essai::TEcoleImportEssai {
 protected:
  ImportsCours() : TEcoleImportEssai("brevanor-cours-", essai::DescriptionEcoleSimple(0, 2, 2, 2, 2)) {}
  void SetUp() override {
    TEcoleImportEssai::SetUp();
    // An ASSERT in the parent's SetUp only returns from that function, so the failure has to be
    // tested here before base is used.
    if (HasFatalFailure()) return;
    std::string erreur;
    ASSERT_NE(InstallerMoteurBase(contexte, base->GetNumero(), &erreur), nullptr) << erreur;
    // The place times of the grid: every half hour from 8:00.
    const TGrilleSemaine grille = GrilleDeBase(base);
    // Times are fractions of a day: the first step is at 8.0 / 24 and, with 48 half hours in a
    // day, the second at 8.0 / 24 + 1.0 / 48, which is 8:30.
    for (std::uint32_t pas = 0; pas < grille.PasParJour; ++pas) {
      ASSERT_TRUE(ReglageReussi(SetHeurePlace(contexte, base->Infos(), 0, pas,
                                              8.0 / 24 + pas * grille.LongueurPas)));
    }
    cibles = std::make_unique<TCiblesImportBase>(base);
    cours = std::make_unique<TCoursImportBase>(base);
  }
  void TearDown() override {
    cours.reset();
    cibles.reset();
    if (base != nullptr) LibererMoteurBase(contexte, base->GetNumero());
    TEcoleImportEssai::TearDown();
  }
  // Returns the refusals, one text for each refused line, so an empty result means that the whole
  // text was accepted.
  std::vector<std::string> Importer(TImportationEnColonnes& import, const std::vector<std::string>& colonnes,
                                    std::string_view texte) {
    return essai::ImporterEnTransaction(*cibles, import, colonnes, texte);
  }
  // A preview: the status of each line (column "") and of each named cell, line by line.
  std::vector<std::map<std::string, std::uint8_t>> Simuler(TImportationEnColonnes& import,
                                                           const std::vector<std::string>& colonnes,
                                                           std::string_view texte) {
    // The saved base is compared before and after, so a test that previews through here also
    // checks that nothing was written.
    const std::string avant = Enregistree();
    const essai::TApercuEssai apercu = essai::SimulerTexte(import, colonnes, texte);
    EXPECT_EQ(Enregistree(), avant);
    std::vector<std::map<std::string, std::uint8_t>> statuts;
    for (const auto& ligne : apercu.Lignes) {
      auto& s = statuts.emplace_back();
      s[""] = ligne.Cellules.front().Statut;
      for (const auto& [colonne, i] : apercu.IndicesColonnes) s[colonne] = ligne.Cellules[static_cast<std::size_t>(i) + 1].Statut;
    }
    return statuts;
  }
  // Gives 0 when nothing is found. Teachers need two keys, the other kinds used here one. A
  // negative result is brought to 0 before the conversion, where it would turn into a huge number.
  std::uint32_t Numero(G genre, const std::string& nom, const std::string& prenom = {}) {
    const std::vector<std::string> cles = genre == G::Professeur ? std::vector<std::string>{nom, prenom}
                                                                 : std::vector<std::string>{nom};
    return static_cast<std::uint32_t>(std::max(0, cibles->Chercher(genre, indexcible::Principal, cles)));
  }
  // The courses of a resource, in number order.
  std::vector<std::uint32_t> CoursDe(std::uint8_t genre, std::uint32_t ressource) {
    // The set drops a course reached through several relations and gives the number order.
    std::set<std::uint32_t> c;
    for (const std::uint32_t r : TRel::RelationsDeRessource(base, genre, ressource)) c.insert(TRel::GetNumeroCours(base, r));
    return {c.begin(), c.end()};
  }
  std::set<std::uint32_t> Ressources(std::uint32_t c, std::uint8_t genre) {
    const auto r = TRel::RessourcesDuCoursDeGenreSurDomaine(base, c, genre, TypeDomaineHebdomadaire::AnneeEntiere());
    return {r.begin(), r.end()};
  }
  bool EstPlace(std::uint32_t c) { return TCours::GetPlace(base, c) != TCours::NonPlace(base); }
  std::uint32_t PasParJour() { return static_cast<std::uint32_t>(cibles->Grille().PasParJour); }
  std::uint32_t PasParHeure() { return static_cast<std::uint32_t>(cibles->Grille().PasParHeure); }

  std::unique_ptr<TCiblesImportBase> cibles;
  std::unique_ptr<TCoursImportBase> cours;
};

// The cells of each text line follow this order, so a change here shifts the texts that use it. In
// "1h00;H;DUPONT/Jean;MATHS;Maths;;;mardi;08:30" the two empty cells are CLASSE and SALLE.
const std::vector<std::string> ColonnesCours = {"DUREE", "FREQUENCE", "PROFESSEUR", "CODEMATIERE", "LIBELLEMATIERE",
                                                "CLASSE", "SALLE", "JOUR", "HEURE"};

// A plus sign joins several resources in one cell, and a slash parts a teacher's name from the
// first name. Known names lead to existing records, unknown ones to new records, and both cases
// are read back through the base.
TEST_F(ImportsCours, CoursCreesAvecLeursRessourcesEtPlaces) {
  const std::string classeExistante = TAccesClasses::GetNom(base, ecole.Classes.front());
  const std::uint32_t matiere = ecole.Matieres.front();
  const std::string code = TMatiere::GetCode(base, matiere), libelle = TMatiere::LibelleDe(base, matiere);
  TImportEnColonnesCours import(cibles.get(), cours.get());
  // Two teachers and two classes (one existing), a room, placed on the first working day at
  // the start of its second hour; one course only given a day; a hostile teacher's name.
  const std::string texte = "1h00;H;DUPONT/Jean+MARTIN/Paul;PHYS;Physique;" + classeExistante +
                            "+6Z;Labo;lundi;\r\n"
                            "1h00;Q1;DURAND/Luc;" + code + ";" + libelle + ";;;lundi;\r\n"
                            "0h30;H;Robert' OR '1'='1 --/X;HIST;Histoire;;;;\r\n";
  EXPECT_TRUE(Importer(import, ColonnesCours, texte).empty());
  const std::uint32_t dupont = Numero(G::Professeur, "DUPONT", "Jean"), martin = Numero(G::Professeur, "MARTIN", "Paul");
  ASSERT_NE(dupont, 0u);
  ASSERT_NE(martin, 0u);
  const std::vector<std::uint32_t> deDupont = CoursDe(GenreProfesseur, dupont);
  ASSERT_EQ(deDupont.size(), 1u);
  const std::uint32_t c = deDupont.front();
  EXPECT_EQ(CoursDe(GenreProfesseur, martin), deDupont);
  // The existing class reused, the new one created; both in the course with the room.
  const std::uint32_t nouvelle = Numero(G::Classe, "6Z");
  ASSERT_NE(nouvelle, 0u);
  EXPECT_EQ(Ressources(c, GenreClasse), (std::set<std::uint32_t>{ecole.Classes.front(), nouvelle}));
  EXPECT_EQ(Ressources(c, GenreSalle), (std::set<std::uint32_t>{Numero(G::Salle, "Labo")}));
  // A duration is counted in grid steps, so 1h00 equals the steps of one hour.
  EXPECT_EQ(TCours::GetDuree(base, c), PasParHeure());
  ASSERT_TRUE(TMatiere::ChercherCode(base, "PHYS"));
  // ChercherCode leaves the table on the record it finds, and NumeroCourantTable reads the number
  // from there; another search of this table in between would change the answer.
  EXPECT_EQ(TCours::GetMatiere(base, c), NumeroCourantTable(TMatiere::Table(base)));
  TypeCours article;
  ASSERT_TRUE(TCours::Lire(base, c, article));
  EXPECT_EQ(article.StatusExportMorVane, 1);
  // A day without an hour leaves the course off the grid.
  const std::vector<std::uint32_t> deDurand = CoursDe(GenreProfesseur, Numero(G::Professeur, "DURAND", "Luc"));
  ASSERT_EQ(deDurand.size(), 1u);
  EXPECT_FALSE(EstPlace(deDurand.front()));
  // The existing subject is the course's, none made again.
  EXPECT_EQ(TCours::GetMatiere(base, deDurand.front()), matiere);
  ASSERT_TRUE(TMatiere::ChercherCode(base, code));
  EXPECT_EQ(NumeroCourantTable(TMatiere::Table(base)), matiere);
  // The hostile text is a teacher's name like any other.
  const std::uint32_t hostile = Numero(G::Professeur, "Robert' OR '1'='1 --", "X");
  // Only the slash divides the cell: the quotes, spaces and dashes before it stay in the name, and
  // X is the first name.
  ASSERT_NE(hostile, 0u);
  EXPECT_EQ(CoursDe(GenreProfesseur, hostile).size(), 1u);
}

TEST_F(ImportsCours, CoursPlaceAuJourEtALHeureDonnes) {
  TImportEnColonnesCours import(cibles.get(), cours.get());
  EXPECT_TRUE(Importer(import, ColonnesCours, "1h00;H;DUPONT/Jean;MATHS;Maths;;;mardi;08:30\r\n").empty());
  const std::vector<std::uint32_t> c = CoursDe(GenreProfesseur, Numero(G::Professeur, "DUPONT", "Jean"));
  ASSERT_EQ(c.size(), 1u);
  ASSERT_TRUE(EstPlace(c.front()));
  // Places number the steps of the week from Monday's first one, so the whole division gives the
  // day: with half-hour steps, 08:30 on Tuesday is PasParJour + 1, and dividing gives 1.
  EXPECT_EQ(TCours::GetPlace(base, c.front()) / PasParJour(), 1u);
}

// A group alone is not enough: the first line names G1 with its classes but no teacher, the second
// names no resource, and both are refused.
TEST_F(ImportsCours, LigneSansRessourceRefuseeSansRienCreer) {
  TImportEnColonnesCours import(cibles.get(), cours.get());
  const std::string avant = Enregistree();
  const std::vector<std::string> refus =
      Importer(import, ColonnesCours, "1h00;H;;SVT;SVT;G1{6Y+6X};;;\r\n1h00;H;;SVT;SVT;;;;\r\n");
  ASSERT_EQ(refus.size(), 2u);
  EXPECT_NE(refus[0].find(TexteTraduit("FicImportErreurLigneIgnoreePasDeRessource")), std::string::npos) << refus[0];
  // Nothing was made for them: no subject, no group, no class.
  EXPECT_FALSE(TMatiere::ChercherCode(base, "SVT"));
  // The refused text names this group and its classes, so a creation made ahead of the refusal and
  // not undone would show up here.
  EXPECT_EQ(Numero(G::Groupe, "G1"), 0u);
  EXPECT_EQ(Numero(G::Classe, "6Y"), 0u);
}

// Line and cell statuses are separate: a cell can carry 1 or 3 while its line stays at 0 and can
// still be imported, whereas 4 marks a line that lacks a sufficient resource.
TEST_F(ImportsCours, ApercuDesStatutsSansEcrire) {
  TImportEnColonnesCours import(cibles.get(), cours.get());
  const auto lignes = Simuler(import, ColonnesCours,
                              "1h00;X;DUPONT;MATHS;Maths;6A;;;\r\n"
                              "1h00;H;;MATHS;Maths;;;;\r\n"
                              "1h00;H;DUPONT;MATHS;Maths;6A;;lundi;07:13\r\n"
                              "1h00;H;DUPONT;MATHS;Maths;G1{6A};;lundi;08:00\r\n"
                              "1h00;H;;MATHS;Maths;G1{6A};;;\r\n");
  ASSERT_EQ(lignes.size(), 5u);
  EXPECT_EQ(lignes[4].at(""), 4);  // only a group
  EXPECT_EQ(lignes[0].at(""), 0);
  EXPECT_EQ(lignes[0].at("FREQUENCE"), 3);  // an unknown frequency: the default
  EXPECT_EQ(lignes[1].at(""), 4);           // no resource
  EXPECT_EQ(lignes[2].at("HEURE"), 1);      // an hour off the steps
  EXPECT_EQ(lignes[2].at(""), 0);
  EXPECT_EQ(lignes[3].at("HEURE"), 0);
  EXPECT_EQ(lignes[3].at(""), 0);
  // At import the unknown frequency is weekly.
  EXPECT_TRUE(Importer(import, ColonnesCours,
                       "1h00;X;DUPONT/Jean;MATHS;Maths;6A;;;\r\n1h00;H;MARTIN/Paul;MATHS;Maths;6A;;;\r\n"
                       "1h00;Q1;DURAND/Luc;MATHS;Maths;6A;;;\r\n")
                  .empty());
  // Gives 0 when the course is missing. EXPECT is used because a gtest ASSERT returns without a
  // value and would not compile in a lambda that gives one.
  const auto semaines = [&](const char* nom, const char* prenom) {
    const std::vector<std::uint32_t> c = CoursDe(GenreProfesseur, Numero(G::Professeur, nom, prenom));
    TypeCours article;
    EXPECT_EQ(c.size(), 1u) << nom;
    return !c.empty() && TCours::Lire(base, c.front(), article) ? article.ChoixSemaine : 0;
  };
  // The unknown X is stored like the H of MARTIN, as 3, while Q1 gives 1.
  EXPECT_EQ(semaines("DUPONT", "Jean"), 3);
  EXPECT_EQ(semaines("MARTIN", "Paul"), 3);
  EXPECT_EQ(semaines("DURAND", "Luc"), 1);
}

// The cell G1{6Y+<6X><LV2>ESP}+6W gives two resources: the group G1, made of class 6Y and a part
// of class 6X, and class 6W beside it. No FREQUENCE column is supplied here.
TEST_F(ImportsCours, GroupesPartiesEtReferencesDuCours) {
  TImportEnColonnesCours import(cibles.get(), cours.get());
  const std::vector<std::string> colonnes = {"DUREE", "PROFESSEUR", "CODEMATIERE", "LIBELLEMATIERE", "CLASSE",
                                             "DISCCL", "ALT", "MOD", "POND"};
  // A new group takes its members as components; the existing group keeps its own.
  EXPECT_TRUE(Importer(import, colonnes,
                       "1h00;DUPONT/Jean;ESP;Espagnol;G1{6Y+<6X><LV2>ESP}+6W;L2+Langues;Q1(1/2);AP;1/2\r\n"
                       "1h00;MARTIN/Paul;ESP;Espagnol;G1{6V};;;;\r\n")
                  .empty());
  const std::uint32_t g1 = Numero(G::Groupe, "G1"), y = Numero(G::Classe, "6Y"), x = Numero(G::Classe, "6X"),
                      w = Numero(G::Classe, "6W");
  ASSERT_NE(g1, 0u);
  // 6X appears only as the class of a part, and still has to exist for the part to belong to it.
  ASSERT_NE(x, 0u);
  const auto composantes = TAccesGroupes::ComposantesDeGroupe(base, g1);
  EXPECT_EQ(composantes.size(), 2u);
  EXPECT_TRUE(composantes.contains({GenreClasse, y}));
  // G1 exists by the time the second line is treated, so the content of its braces is not used and
  // 6V is never made.
  EXPECT_EQ(Numero(G::Classe, "6V"), 0u);
  const std::vector<std::uint32_t> c = CoursDe(GenreProfesseur, Numero(G::Professeur, "DUPONT", "Jean"));
  ASSERT_EQ(c.size(), 1u);
  EXPECT_EQ(Ressources(c.front(), GenreGroupe), (std::set<std::uint32_t>{g1}));
  EXPECT_TRUE(Ressources(c.front(), GenreClasse).contains(w));
  const std::vector<std::uint32_t> deMartin = CoursDe(GenreProfesseur, Numero(G::Professeur, "MARTIN", "Paul"));
  ASSERT_EQ(deMartin.size(), 1u);
  EXPECT_EQ(Ressources(deMartin.front(), GenreGroupe), (std::set<std::uint32_t>{g1}));
  // The references given are found or created and set; the second course keeps its own.
  TypeCours avec, sans;
  ASSERT_TRUE(TCours::Lire(base, c.front(), avec));
  // Both records are needed at once: MARTIN's line leaves these cells empty, so what his course
  // holds is the default from which DUPONT's values must differ.
  ASSERT_TRUE(TCours::Lire(base, deMartin.front(), sans));
  EXPECT_NE(avec.Discipline, 0u);
  EXPECT_NE(avec.Discipline, sans.Discipline);
  EXPECT_NE(avec.Alternance, sans.Alternance);
  EXPECT_EQ(avec.Modalite, static_cast<std::uint32_t>(cibles->Chercher(G::ModaliteCours, indexcible::Principal, {"AP"})));
  EXPECT_NE(avec.Modalite, sans.Modalite);
  EXPECT_NE(avec.Ponderation, sans.Ponderation);
}

TEST_F(ImportsCours, CoEnseignementDonneParLaLigne) {
  const std::vector<std::string> colonnes = {"DUREE",          "FREQUENCE", "PROFESSEUR", "CODEMATIERE",
                                             "LIBELLEMATIERE", "CLASSE",    "COENS"};
  // Without the co-teaching switch the field is not offered.
  EXPECT_EQ(TImportEnColonnesCours(cibles.get(), cours.get()).ChampParNom("COENS"), nullptr);
  cibles->DefinirFonctionnalite("GestionCoEnseignement", true);
  // Built after the switch is set, because the one above, built before it, had no COENS field.
  TImportEnColonnesCours import(cibles.get(), cours.get());
  ASSERT_NE(import.ChampParNom("COENS"), nullptr);
  // An unknown answer is marked and replaced by the default in the preview.
  const auto apercu = Simuler(import, colonnes, "1h00;H;DUPONT/Jean+MARTIN/Paul;MATHS;Maths;6A;peut-être\r\n");
  ASSERT_EQ(apercu.size(), 1u);
  // 3 on the cell but 0 on the line: the answer is replaced and the line can still be imported.
  EXPECT_EQ(apercu[0].at("COENS"), 3);
  EXPECT_EQ(apercu[0].at(""), 0);
  EXPECT_TRUE(Importer(import, colonnes,
                       // Two teachers co-teaching one course with a class.
                       "1h00;H;DUPONT/Jean+MARTIN/Paul;MATHS;Maths;6A;1\r\n"
                       // One teacher cannot co-teach: the course is made without it.
                       "1h00;H;DURAND/Luc;MATHS;Maths;6A;1\r\n"
                       // Two teachers not co-teaching, and an unknown answer: the default.
                       "1h00;H;LEROY/Ana+PETIT/Eva;MATHS;Maths;6B;0\r\n"
                       "1h00;H;BLANC/Max+NOIR/Leo;MATHS;Maths;6B;peut-être\r\n")
                  .empty());
  // Expects exactly one course for the teacher, and gives 0 when there is none instead of reading
  // the front of an empty list.
  const auto coursDe = [&](const char* nom, const char* prenom) {
    const std::vector<std::uint32_t> c = CoursDe(GenreProfesseur, Numero(G::Professeur, nom, prenom));
    EXPECT_EQ(c.size(), 1u) << nom;
    return c.empty() ? 0u : c.front();
  };
  const std::uint32_t coEnseigne = coursDe("DUPONT", "Jean");
  ASSERT_NE(coEnseigne, 0u);
  EXPECT_EQ(coursDe("MARTIN", "Paul"), coEnseigne);
  EXPECT_TRUE(TCours::EstCoEnseignement(base, coEnseigne));
  EXPECT_EQ(Ressources(coEnseigne, GenreClasse), (std::set<std::uint32_t>{Numero(G::Classe, "6A")}));
  EXPECT_EQ(Ressources(coEnseigne, GenreProfesseur).size(), 2u);
  const std::uint32_t seul = coursDe("DURAND", "Luc");
  ASSERT_NE(seul, 0u);
  // The 1 in the cell has no effect because the line names a single teacher; the course and its
  // class are kept.
  EXPECT_FALSE(TCours::EstCoEnseignement(base, seul));
  EXPECT_EQ(Ressources(seul, GenreClasse), (std::set<std::uint32_t>{Numero(G::Classe, "6A")}));
  // An explicit 0 and an unknown answer end alike, since the default is no co-teaching.
  EXPECT_FALSE(TCours::EstCoEnseignement(base, coursDe("LEROY", "Ana")));
  EXPECT_FALSE(TCours::EstCoEnseignement(base, coursDe("BLANC", "Max")));
}

// --- Plannings --------------------------------------------------------------------------

class ImportsPlanning : public ImportsCours {
 protected:
  // Lists subject, teacher, then the hours in the order of ChampGrille, which ends with a null
  // pointer. Ligne walks the same sequence, so cells and columns stay aligned whatever hours the
  // grid offers.
  std::vector<std::string> Colonnes(TImportEnColonnesPlanning& import) {
    std::vector<std::string> c{"MAT", "PROF"};
    for (int i = 0; TChampGrilleZOK* h = import.ChampGrille(i); ++i) c.push_back(h->Nom);
    return c;
  }
  // A line of the subject and teacher with the classes of each hour named.
  std::string Ligne(TImportEnColonnesPlanning& import, const std::string& matiere, const std::string& prof,
                    const std::map<std::string, std::string>& heures) {
    // {"_LU1", "6A"} gives "Maths;DUPONT/Jean;6A" followed by one empty cell for each other hour.
    // The loop looks up the fields in heures, not the reverse, so a name that matches no field is
    // dropped without notice.
    std::string l = matiere + ";" + prof;
    for (int i = 0; TChampGrilleZOK* h = import.ChampGrille(i); ++i) {
      const auto it = heures.find(h->Nom);
      l += ";" + (it != heures.end() ? it->second : std::string());
    }
    return l + "\r\n";
  }
};

// The hour fields follow one another day by day. Their index in ChampGrille leaves out the leading
// fields that lie outside the grid, whereas IndiceChamp counts them.
TEST_F(ImportsPlanning, ChampsDesHeuresDeLaSemaine) {
  TImportEnColonnesPlanning import(cibles.get(), cours.get());
  const TGrilleImport& g = cibles->Grille();
  ASSERT_NE(import.ChampGrille(0), nullptr);
  EXPECT_EQ(import.ChampGrille(0)->Nom, "_LU1");
  EXPECT_EQ(import.ChampGrille(0)->LibelleCourt, "1");
  EXPECT_EQ(import.ChampGrille(1)->PasDebut, g.PasParHeure);
  int premier = 0, dernier = 0;
  ASSERT_TRUE(import.BornesJour(import.ChampGrille(1), premier, dernier));
  EXPECT_EQ(premier, 0);
  // dernier is the last hour of the first day, so the next index opens the following day.
  EXPECT_EQ(import.ChampGrille(dernier + 1)->Jour, import.ChampGrille(0)->Jour + 1);
  EXPECT_TRUE(TImportEnColonnesPlanning::EstHorsGrille(import.Champ(0)));
  EXPECT_EQ(import.IndiceChamp(import.ChampGrille(0)), TImportEnColonnesPlanning::IndicePremiereColonneGrille);
}

// Three merges are expected: teachers with the same subject, class and hour; consecutive hours of
// one teacher with the same subject and class; and, within one hour, lines whose classes overlap.
// The gap between Wednesday 2 and 4 prevents a merge.
TEST_F(ImportsPlanning, HeuresFusionneesEnCours) {
  TImportEnColonnesPlanning import(cibles.get(), cours.get());
  const std::string texte =
      // Two teachers with one class in one hour: one course.
      Ligne(import, "Maths", "DUPONT/Jean", {{"_LU1", "6A"}, {"_MA2", "6B"}, {"_MA3", "6B"}, {"_ME2", "6B"}, {"_ME4", "6B"}}) +
      Ligne(import, "Maths", "MARTIN/Paul", {{"_LU1", "6A"}, {"_JE1", "6A+6B"}}) +
      // Overlapping classes: one course of three classes.
      Ligne(import, "Physique", "DURAND/Luc", {{"_JE1", "6B+6C"}});
  EXPECT_TRUE(Importer(import, Colonnes(import), texte).empty());
  const std::uint32_t dupont = Numero(G::Professeur, "DUPONT", "Jean"), martin = Numero(G::Professeur, "MARTIN", "Paul"),
                      durand = Numero(G::Professeur, "DURAND", "Luc");
  const std::uint32_t a = Numero(G::Classe, "6A"), b = Numero(G::Classe, "6B"), c = Numero(G::Classe, "6C");
  const std::uint32_t pj = PasParJour(), ph = PasParHeure();
  // Dupont: Monday 1 (with Martin), Tuesday 2-3 as one course, Wednesday 2 and 4 apart.
  const std::vector<std::uint32_t> deDupont = CoursDe(GenreProfesseur, dupont);
  ASSERT_EQ(deDupont.size(), 4u);
  std::map<std::uint32_t, std::uint32_t> durees;  // place -> duration
  for (const std::uint32_t n : deDupont) {
    ASSERT_TRUE(EstPlace(n));
    durees[TCours::GetPlace(base, n)] = TCours::GetDuree(base, n);
  }
  // A place is the day times the steps per day, plus the steps into that day, both counted from 0:
  // Tuesday's second hour is pj + ph and Wednesday's fourth is 2 * pj + 3 * ph. The Tuesday course
  // alone lasts 2 * ph.
  EXPECT_EQ(durees, (std::map<std::uint32_t, std::uint32_t>{{0, ph}, {pj + ph, 2 * ph}, {2 * pj + ph, ph}, {2 * pj + 3 * ph, ph}}));
  const std::uint32_t lundi = *std::find_if(deDupont.begin(), deDupont.end(), [&](std::uint32_t n) { return TCours::GetPlace(base, n) == 0; });
  EXPECT_EQ(Ressources(lundi, GenreProfesseur), (std::set<std::uint32_t>{dupont, martin}));
  EXPECT_EQ(Ressources(lundi, GenreClasse), (std::set<std::uint32_t>{a}));
  // Thursday: Martin's {6A, 6B} and Durand's {6B, 6C}, two subjects.
  const std::vector<std::uint32_t> deDurand = CoursDe(GenreProfesseur, durand);
  ASSERT_EQ(deDurand.size(), 1u);
  const std::uint32_t jeudi = deDurand.front();
  EXPECT_EQ(Ressources(jeudi, GenreProfesseur), (std::set<std::uint32_t>{martin, durand}));
  // 6B is in both cells and links them, so the course takes the union of the classes, each once.
  EXPECT_EQ(Ressources(jeudi, GenreClasse), (std::set<std::uint32_t>{a, b, c}));
  // Martin and Durand differ in classes and subject within this course, which is what the
  // precisions record; on Monday both teachers share one class and one subject, so there are none.
  EXPECT_TRUE(TUtilPrecisions::ExistePrecisions(base, jeudi, TypeDomaineHebdomadaire::AnneeEntiere()));
  EXPECT_FALSE(TUtilPrecisions::ExistePrecisions(base, lundi, TypeDomaineHebdomadaire::AnneeEntiere()));
  // The course has one subject of its own, so for two it takes the undesignated one; each
  // teacher's subject is read from the relation between course and teacher, as checked for Durand
  // below.
  ASSERT_TRUE(TMatiere::ChercherLibelle(base, TexteTraduit("WinImportationEnColonnesDataMatiereNonDesignee")));
  EXPECT_EQ(TCours::GetMatiere(base, jeudi), NumeroCourantTable(TMatiere::Table(base)));
  ASSERT_TRUE(TMatiere::ChercherLibelle(base, "Physique"));
  const std::uint32_t physique = NumeroCourantTable(TMatiere::Table(base));
  EXPECT_EQ(TRel::GetNumeroMatiere(base, TRel::NumeroRelation(base, jeudi, GenreProfesseur, durand)), physique);
}

TEST_F(ImportsPlanning, DemiJourneesFermeesEtCorrespondanceInitiale) {
  // Thursday morning closed: its hours start after the mid-day; Tuesday wholly closed.
  ASSERT_TRUE(ReglageReussi(SetDemiJourneeLibre(contexte, base->Infos(), 0, 3, true)));
  // The first number picks the half of the day and the second the day, from 0 for Monday: 0, 3 is
  // Thursday morning, while 0, 1 and 1, 1 close both halves of Tuesday.
  ASSERT_TRUE(ReglageReussi(SetDemiJourneeLibre(contexte, base->Infos(), 0, 1, true)));
  ASSERT_TRUE(ReglageReussi(SetDemiJourneeLibre(contexte, base->Infos(), 1, 1, true)));
  // The fixture's own cours dates from before the closings; this one is built after them and
  // supplies the half-days that the import is to follow.
  TCoursImportBase fermes(base);
  TImportEnColonnesPlanning import(cibles.get(), &fermes);
  const TDemiJourneesImport d = fermes.DemiJournees();
  const std::int32_t ph = cibles->Grille().PasParHeure;
  std::vector<std::string> noms;
  for (int i = 0; TChampGrilleZOK* h = import.ChampGrille(i); ++i) noms.push_back(h->Nom);
  EXPECT_EQ(std::count_if(noms.begin(), noms.end(), [](const std::string& n) { return n.starts_with("_MA"); }), 0);
  const auto jeudi = std::find_if(noms.begin(), noms.end(), [](const std::string& n) { return n.starts_with("_JE"); });
  ASSERT_NE(jeudi, noms.end());
  // Hours keep their number in the full day: if the afternoon started at step 8 with 2 steps an
  // hour, 8 / 2 + 1 = 5 and the first open hour would be _JE5, not _JE1.
  EXPECT_EQ(*jeudi, "_JE" + std::to_string(d.DebutApresMidi / ph + 1));
  // noms was filled in the order of ChampGrille, so a position in it is also a grid index.
  const TChampGrilleZOK* premiere = import.ChampGrille(static_cast<int>(jeudi - noms.begin()));
  EXPECT_TRUE(premiere->PremiereHeureApresMidi());
  // The file's columns from the third on feed the hours that are not at mid-day.
  auto flux = essai::FluxDe("MAT;PROF;A;B;C\r\n");
  TSourceImportTxt source(&flux, ';', 0);
  source.Colonnes = {"MAT", "PROF", "A", "B", "C"};
  TCorrespondanceImport correspondance;
  import.CorrespondanceInitiale(correspondance, source);
  // MAT and PROF are left out of the count, so the three are A, B and C, and A feeds the first
  // hour.
  EXPECT_EQ(correspondance.NombreColonnes(), 3);
  EXPECT_EQ(correspondance.Champ(0), import.ChampGrille(0));
  // A Thursday afternoon hour still goes to Thursday, after the closed Tuesday.
  const std::string ligne = [&] {
    std::string l = "Maths;DUPONT/Jean";
    for (const std::string& n : noms) l += ";" + std::string(n == *jeudi ? "6A" : "");
    return l + "\r\n";
  }();
  std::vector<std::string> colonnes{"MAT", "PROF"};
  colonnes.insert(colonnes.end(), noms.begin(), noms.end());
  EXPECT_TRUE(Importer(import, colonnes, ligne).empty());
  const std::vector<std::uint32_t> c = CoursDe(GenreProfesseur, Numero(G::Professeur, "DUPONT", "Jean"));
  ASSERT_EQ(c.size(), 1u);
  ASSERT_TRUE(EstPlace(c.front()));
  // The day counts as 3 from Monday although Tuesday has no field: a place follows the calendar
  // week, not the list of open days.
  EXPECT_EQ(TCours::GetPlace(base, c.front()), 3 * PasParJour() + static_cast<std::uint32_t>(premiere->PasDebut));
}

TEST_F(ImportsPlanning, LApercuNeCreeRien) {
  TImportEnColonnesPlanning import(cibles.get(), cours.get());
  const auto lignes = Simuler(import, Colonnes(import), Ligne(import, "Maths", "DUPONT/Jean", {{"_LU1", "6A"}}));
  ASSERT_EQ(lignes.size(), 1u);
  EXPECT_EQ(lignes[0].at(""), 0);
  // Simuler compares the saved base; this lookup goes through cibles and checks that the previewed
  // teacher cannot be found there either.
  EXPECT_EQ(Numero(G::Professeur, "DUPONT", "Jean"), 0u);
}

}  // namespace
}  // namespace brevanor
