// The column imports over a school built by the product's orders: the preview leaves the
// saved base byte-identical, a run creates through the orders, a refused creation keeps the
// others, and a run stopped half-way leaves the base as it was.
#include "exchange/columns/CiblesImportBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "exchange/EssaisEchange.h"
#include "exchange/columns/OutilsEcoleImport.h"
#include "exchange/columns/SourcesTexte.h"
#include "model/administration/Civilites.h"
#include "model/administration/ListesLibellees.h"
#include "model/administration/Villes.h"
#include "model/courses/Classes.h"
#include "model/courses/Mef.h"
#include "model/timetable/MarquesExtraction.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/courses/Professeurs.h"
#include "model/orders/ProceduresGenres.h"
#include "model/people/Salles.h"
#include "model/reference/Matieres.h"
#include "model/reference/Ponderations.h"
#include "model/reference/year/Alternances.h"
#include "model/reference/classparts/Partitions.h"
#include "model/timetable/relations/ServicesRemplacement.h"

namespace brevanor {
namespace {

// Subjects, teachers and classes: "CODE;LIBELLE;PROFESSEUR;CLASSE"; a line whose code is
// "STOP" ends the run with an exception.
class TImportEcoleEssai : public TImportationEnColonnes {
 public:
  // Initialiser is called from this constructor because a virtual call made while the base class
  // is being constructed would not reach the DefinirChamps below.
  explicit TImportEcoleEssai(ICiblesImport* cibles) : TImportationEnColonnes(cibles) {
    LibelleEntite = TexteTraduit("WinImportationEnColonnesDataImportMatiere");
    Initialiser();
  }
  // The first argument is the key that LireTexte, EstRenseigne and ChampParNom use, so a renamed
  // field must be renamed in those calls too. CODE alone is marked true: the preview gives status
  // 4 to a line without it.
  void DefinirChamps() override {
    AjouterChampTexte("CODE", true, "Code", "Code", 6);
    AjouterChampTexte("LIBELLE", false, "Libellé", "Libellé", 30);
    AjouterChampTexte("PROFESSEUR", false, "Professeur", "Professeur", 50);
    AjouterChampTexte("CLASSE", false, "Classe", "Classe", 16);
  }
  // The stop is tested before any lookup, so the stopping line itself creates nothing. A subject
  // is searched for on every line that gets past it, a teacher or class only when its cell is
  // filled.
  void TraiterLigne(int, const TCorrespondanceImport&) override {
    if (LireTexte("CODE") == "STOP") throw std::runtime_error("stopped");
    Matieres.push_back(TrouverOuCreerMatiere(LireTexte("CODE"), LireTexte("LIBELLE"), false, 0));
    if (EstRenseigne("PROFESSEUR")) Professeurs.push_back(TrouverOuCreerProfesseur(LireTexte("PROFESSEUR"), 0, true));
    // The 0 is the number handed back when no class is found or created, and the true permits
    // creation.
    if (EstRenseigne("CLASSE")) Classes.push_back(TrouverOuCreerClasse(LireTexte("CLASSE"), 0, true));
  }
  void Titre(std::string& texte) const override { texte = "Essai"; }

  // Numbers in the order of the lines, repeats included. Lines with an empty teacher or class cell
  // add nothing to those lists, so an index in one list need not match the same index in another.
  std::vector<std::int32_t> Matieres, Professeurs, Classes;
};

class CiblesImportBase : public essai::TEcoleImportEssai {
 protected:
  CiblesImportBase() : TEcoleImportEssai("brevanor-cibles-", essai::DescriptionEcoleSimple(0, 1, 1, 1, 1)) {}
  // Ties the column names "1" to "4" to fields of the given import, so the result must be used
  // with that same import. The names have to match those the tests put in source.Colonnes.
  std::unique_ptr<TCorrespondanceImport> Correspondance(TImportEcoleEssai& import) {
    auto c = std::make_unique<TCorrespondanceImport>();
    c->Associer("1", import.ChampParNom("CODE"));
    c->Associer("2", import.ChampParNom("LIBELLE"));
    c->Associer("3", import.ChampParNom("PROFESSEUR"));
    c->Associer("4", import.ChampParNom("CLASSE"));
    return c;
  }
  // Runs the text as a real import in one transaction and returns the number of lines. The import
  // must have been built on the same cibles, or its creations would go through another object than
  // the one holding the transaction. The stream is declared before the source, which keeps its
  // address.
  int Importer(TImportEcoleEssai& import, TCiblesImportBase& cibles, std::string_view texte) {
    auto correspondance = Correspondance(import);
    auto flux = essai::FluxDe(texte);
    TSourceImportTxt source(&flux, ';', 0);
    source.Colonnes = {"1", "2", "3", "4"};
    int lignes = 0;
    // The lambda may capture by reference because it runs before this call returns; lignes is
    // filled from inside it.
    EXPECT_TRUE(cibles.ExecuterEnTransaction([&] { lignes = import.Importer(source, *correspondance); }));
    return lignes;
  }
};

TEST_F(CiblesImportBase, LeCalqueLaisseLaBaseIdentique) {
  // Taken before the import objects exist, so the comparison at the end covers everything the
  // preview did to the base.
  const std::string avant = Enregistree();
  TCiblesImportBase cibles(base);
  TImportEcoleEssai import(&cibles);
  auto correspondance = Correspondance(import);
  TImportSimulation simulation(&import, correspondance.get());
  auto flux = essai::FluxDe("PHYS;Physique;DURAND Marie;6A\r\nHIST;Histoire;MARTIN Paul;6B\r\n;Vide;;\r\n");
  TSourceImportTxt source(&flux, ';', 0);
  source.Colonnes = {"1", "2", "3", "4"};
  // The line without a code is counted as well: three lines are simulated, and the third one's
  // first cell carries the status checked below. No transaction is opened here; the preview undoes
  // its own work.
  ASSERT_EQ(simulation.Simuler(source), 3);
  // The preview ran the lookups and creations, then put everything back.
  EXPECT_EQ(simulation.Lignes[2].Cellules[0].Statut, 4);
  EXPECT_EQ(TAccesClasses::NumeroDeNom(base, "6A"), 0u);
  EXPECT_FALSE(TMatiere::ChercherCode(base, "PHYS"));
  EXPECT_EQ(Enregistree(), avant);
}

TEST_F(CiblesImportBase, UneImportationCreeParLesOrdres) {
  // The school already has subjects, so the count is taken beforehand and the test expects one
  // more, not two, from the two identical lines.
  const std::uint32_t matieres = TMatiere::NombreArticles(base);
  TCiblesImportBase cibles(base);
  TImportEcoleEssai import(&cibles);
  // The slash separates surname and first name, which is why the teacher is later found under
  // "DURAND" and "Marie".
  EXPECT_EQ(Importer(import, cibles, "PHYS;Physique;DURAND/Marie;6A\r\nPHYS;Physique;DURAND/Marie;6A\r\n"), 2);
  ASSERT_EQ(import.Matieres.size(), 2u);
  EXPECT_GT(import.Matieres[0], 0);
  EXPECT_EQ(import.Matieres[1], import.Matieres[0]);  // found again, not created twice
  EXPECT_EQ(TMatiere::NombreArticles(base), matieres + 1);
  EXPECT_EQ(TMatiere::LibelleDe(base, static_cast<std::uint32_t>(import.Matieres[0])), "Physique");
  // The search also makes the found teacher the current record, which NumeroCourant reads on the
  // next line; no other search on teachers may come between them.
  ASSERT_TRUE(TAccesProfesseurs::ChercherNomPrenom(base, "DURAND", "Marie"));
  EXPECT_EQ(static_cast<std::int32_t>(TAccesProfesseurs::NumeroCourant(base)), import.Professeurs[0]);
  EXPECT_EQ(static_cast<std::int32_t>(TAccesClasses::NumeroDeNom(base, "6A")), import.Classes[0]);
  // The closing report went to the user.
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_NE(Messages[0].find(TexteTraduit("WinImportationEnColonnesDataImportClasse")), std::string::npos);
}

TEST_F(CiblesImportBase, UneCreationRefuseeGardeLesAutres) {
  TCiblesImportBase cibles(base);
  // A class with an empty name is refused without an order; a class the order refuses
  // answers 0 and keeps the order's message.
  EXPECT_EQ(cibles.Creer(TGenreCibleImport::Classe, {""}), 0);
  const std::int32_t existante = static_cast<std::int32_t>(ecole.Classes.front());
  // The name of a class the school already has is used to provoke the refusal. The reason is read
  // from DernierRefus, and the existing class must still be there afterwards.
  EXPECT_EQ(cibles.Creer(TGenreCibleImport::Classe, {TAccesClasses::GetNom(base, ecole.Classes.front())}), 0);
  EXPECT_FALSE(cibles.DernierRefus().empty());
  EXPECT_TRUE(cibles.Existe(TGenreCibleImport::Classe, existante));
  // The same object goes on creating after two refusals, and the new class can be found at once
  // through the main index.
  const std::int32_t nouvelle = cibles.Creer(TGenreCibleImport::Classe, {"5C"});
  ASSERT_GT(nouvelle, 0);
  EXPECT_EQ(cibles.Chercher(TGenreCibleImport::Classe, indexcible::Principal, {"5C"}), nouvelle);
  EXPECT_GT(cibles.Creer(TGenreCibleImport::Salle, {"Labo"}), 0);
  EXPECT_GT(cibles.Chercher(TGenreCibleImport::Salle, indexcible::Principal, {"Labo"}), 0);
}

TEST_F(CiblesImportBase, LesNouvellesRessourcesRejoignentLExtraction) {
  TCiblesImportBase cibles(base);
  TImportEcoleEssai import(&cibles);
  // The search methods are called directly, without a source or a line, so only their arguments
  // decide whether something is created.
  const std::int32_t classe = import.TrouverOuCreerClasse("4B", 0, true);
  const std::int32_t matiere = import.TrouverOuCreerMatiere("SVT", "Sciences", false, 0);
  ASSERT_GT(classe, 0);
  ASSERT_GT(matiere, 0);
  EXPECT_TRUE(EstExtraitGenre(base, 2, static_cast<std::uint32_t>(classe)));
  EXPECT_TRUE(TMatiere::ChercherCode(base, "SVT"));
  // A class the caller may not create is only looked up.
  EXPECT_EQ(import.TrouverOuCreerClasse("4C", 9, false), 9);
  EXPECT_EQ(TAccesClasses::NumeroDeNom(base, "4C"), 0u);
}

TEST_F(CiblesImportBase, PartitionsEtPartiesDUneClasse) {
  TCiblesImportBase cibles(base);
  TImportEcoleEssai import(&cibles);
  const std::int32_t classe = import.TrouverOuCreerClasse("3A", 0, true);
  ASSERT_GT(classe, 0);
  // A partition is attached to a class number and a part to a partition number, so they are made
  // in that order. The ASSERT after each creation stops the test before a 0 is passed on as a
  // parent.
  const std::int32_t partition = import.TrouverOuCreerPartition("LV2", classe, 0);
  ASSERT_GT(partition, 0);
  EXPECT_EQ(TPartition::GetClasse(base, static_cast<std::uint32_t>(partition)), static_cast<std::uint32_t>(classe));
  const std::int32_t partie = import.TrouverOuCreerPartie("ESP", partition, 0);
  ASSERT_GT(partie, 0);
  // Found again, each counted once under its own label.
  EXPECT_EQ(import.TrouverOuCreerPartition("LV2", classe, 0), partition);
  EXPECT_EQ(import.TrouverOuCreerPartie("ESP", partition, 0), partie);
  EXPECT_EQ(import.Bilan().at(TexteTraduit("WinImportationEnColonnesDataImportPartition")).Crees, 1u);
  EXPECT_EQ(import.Bilan().at(TexteTraduit("WinImportationEnColonnesDataImportParties")).Crees, 1u);
  // A part of a partition that does not exist is refused.
  EXPECT_EQ(import.TrouverOuCreerPartie("ALL", 9999, 5), 5);
}

TEST_F(CiblesImportBase, ListesDeReference) {
  TCiblesImportBase cibles(base);
  TImportEcoleEssai import(&cibles);
  const std::int32_t discipline = import.TrouverOuCreerDiscipline("L1300", "Mathématiques", 0);
  ASSERT_GT(discipline, 0);
  // The code alone finds the discipline again, the empty label being no obstacle. In the reverse
  // case below, a label without a code creates nothing and returns the fallback 4.
  EXPECT_EQ(import.TrouverOuCreerDiscipline("L1300", "", 0), discipline);
  EXPECT_EQ(import.TrouverOuCreerDiscipline("", "Rien", 4), 4);

  // The 2 is the numerator, read back from the base below; the repeated call returns the same
  // number instead of a second X2.
  const std::int32_t alternance = import.TrouverOuCreerAlternance("X2", 2, 0);
  ASSERT_GT(alternance, 0);
  EXPECT_EQ(TAlternance::Code(base, static_cast<std::uint32_t>(alternance)), "X2");
  EXPECT_EQ(TAlternance::Numerateur(base, static_cast<std::uint32_t>(alternance)), 2u);
  EXPECT_EQ(import.TrouverOuCreerAlternance("X2", 2, 0), alternance);

  // The part in parentheses is kept out of the label, so "Aubagne (13)" is stored as "Aubagne".
  // Both spellings then lead to the same city, and the report counts a single creation.
  const std::int32_t ville = import.TrouverOuCreerVille("Aubagne (13)", 0);
  ASSERT_GT(ville, 0);
  EXPECT_EQ(TVille::GetLibelle(base, static_cast<std::uint32_t>(ville)), "Aubagne");
  EXPECT_EQ(import.TrouverOuCreerVille("Aubagne (13)", 0), ville);
  EXPECT_EQ(import.TrouverOuCreerVille("Aubagne", 0), ville);  // the only city of that label
  EXPECT_EQ(import.Bilan().at(TexteTraduit("WinImportationEnColonnesDataImportVille")).Crees, 1u);
  // The labelled lists, their codes set through their orders.
  const std::int32_t profession = import.TrouverOuCreerProfession("Apiculteur", 0);
  ASSERT_GT(profession, 0);
  // The search ignores case: the lower-case spelling finds the profession created above.
  EXPECT_EQ(import.TrouverOuCreerProfession("apiculteur", 0), profession);
  import.DefinirCodeProfession(profession, "71");
  EXPECT_EQ(TListeLibellee::GetCodeGEP(GenreProfession, base, static_cast<std::uint32_t>(profession)), "71");
  EXPECT_GT(import.TrouverOuCreerProvenance("Collège voisin", 0), 0);
  // This entry is found under a literal label, unlike the others here, which go through
  // TexteTraduit.
  EXPECT_EQ(import.Bilan().at("Provenance(s)").Crees, 1u);
  const std::int32_t grade = import.TrouverOuCreerGrade("Agrégé hors classe", 0);
  ASSERT_GT(grade, 0);
  EXPECT_EQ(import.TrouverOuCreerGrade("Agrégé hors classe", 0), grade);
  const std::int32_t pays = import.TrouverOuCreerPays("Islande", 0);
  ASSERT_GT(pays, 0);
  EXPECT_EQ(import.TrouverOuCreerPays("Islande", 0), pays);

  // Checked first, because a weighting already in the base would be found instead of created and
  // the count of 1 at the end would fail.
  ASSERT_FALSE(TPonderation::ExisteValeurs(base, 7, 4));
  // The third argument is the value of the fraction, 7 / 4 = 1.75.
  const std::int32_t ponderation = import.TrouverOuCreerPonderation(7, 4, 1.75, 0);
  ASSERT_GT(ponderation, 0);
  EXPECT_TRUE(TPonderation::ExisteValeurs(base, 7, 4));
  EXPECT_EQ(import.TrouverOuCreerPonderation(7, 4, 1.75, 0), ponderation);
  EXPECT_EQ(import.Bilan().at(TexteTraduit("WinImportationEnColonnesDataImportPonderations")).Crees, 1u);
}

TEST_F(CiblesImportBase, GrilleDeLaBase) {
  TCiblesImportBase cibles(base);
  // Read from the base separately, so that the grid given to the import is compared with something
  // it did not produce itself.
  const TGrilleSemaine g = GrilleDeBase(base);
  const TGrilleImport& grille = cibles.Grille();
  EXPECT_EQ(grille.PasParJour, static_cast<std::int32_t>(g.PasParJour));
  EXPECT_EQ(grille.PasParHeure, static_cast<std::int32_t>(g.PasParHeure));
  EXPECT_EQ(grille.JoursOuvres, g.JoursOuvres);
  for (const std::string& nom : grille.NomsJours) EXPECT_FALSE(nom.empty());
  // The fields of an import take the base's grid.
  TImportEcoleEssai import(&cibles);
  // Addresses are compared, not contents: the import must use the very grid of its cibles and not
  // a copy.
  EXPECT_EQ(&import.Cibles().Grille(), &grille);
}

TEST_F(CiblesImportBase, MEFParSesCodes) {
  TCiblesImportBase cibles(base);
  TImportEcoleEssai import(&cibles);
  bool cree = false;
  // The last argument reports whether a record was made. It is still true from this call when the
  // second one runs, so the later EXPECT_FALSE proves that it is also written when the record is
  // merely found.
  const std::int32_t mef = import.TrouverOuCreerMEF("10010", "012", "Sixième bilangue", 0, &cree);
  ASSERT_GT(mef, 0);
  EXPECT_TRUE(cree);
  EXPECT_EQ(TMEF::GetCode2(base, static_cast<std::uint32_t>(mef)), "012");
  EXPECT_EQ(TMEF::GetLibelleLong(base, static_cast<std::uint32_t>(mef)), "Sixième bilangue");
  EXPECT_EQ(import.TrouverOuCreerMEF("10010", "012", "", 0, &cree), mef);
  EXPECT_FALSE(cree);
  // The codes written one after the other, and the code alone.
  EXPECT_EQ(import.TrouverMEFParCodes("10010012", 0), mef);
  EXPECT_EQ(import.TrouverMEFParCodes("10010", 0), mef);
  EXPECT_EQ(import.TrouverMEFParCodes("99999", 3), 3);
}

TEST_F(CiblesImportBase, CivilitesDeLaBase) {
  // A new base holds the default civilities.
  ASSERT_TRUE(ChercherCiviliteParLibelle(base, "Mme"));
  // The search above leaves "Mme" as the current record, so its number is read at once, before
  // anything else can move the table.
  const auto numero = static_cast<std::int32_t>(NumeroCourantTable(TableCivilite(base)));
  TCiblesImportBase cibles(base);
  const auto civilites = cibles.Civilites();
  EXPECT_NE(std::find(civilites.begin(), civilites.end(), std::pair<std::string, std::int32_t>("Mme", numero)),
            civilites.end());
  TImportEcoleEssai import(&cibles);
  EXPECT_EQ(import.TrouverCivilite("Mme", 0), numero);
}

TEST_F(CiblesImportBase, ChampsModifiesParLeursOrdres) {
  TCiblesImportBase cibles(base);
  const auto salle = static_cast<std::int32_t>(ecole.Salles.front());
  // The fingerprint stands for the record's content: it changes once the capacity is modified, and
  // it is empty for a room that does not exist.
  const std::string avant = cibles.Empreinte(TGenreCibleImport::Salle, salle);
  ASSERT_FALSE(avant.empty());
  // The order is chosen by name and the type of the value goes with it: an integer for the
  // capacity, a string for the information text.
  EXPECT_TRUE(cibles.ModifierChamp(TGenreCibleImport::Salle, salle, {"TOrdreModifierCapaciteSalle", std::int64_t{42}}));
  EXPECT_EQ(TAccesSalles::GetCapacite(base, static_cast<std::uint32_t>(salle)), 42u);
  EXPECT_NE(cibles.Empreinte(TGenreCibleImport::Salle, salle), avant);
  EXPECT_TRUE(cibles.ModifierChamp(TGenreCibleImport::Salle, salle, {"TOrdreModifierInfosSalle", std::string("Étage 2")}));
  EXPECT_EQ(TAccesSalles::GetInfos(base, static_cast<std::uint32_t>(salle)), "Étage 2");
  // An order the kind does not have, a missing record: refused, nothing written.
  EXPECT_FALSE(cibles.ModifierChamp(TGenreCibleImport::Salle, salle, {"TOrdreModifierCouleurMatiere", std::int64_t{1}}));
  EXPECT_FALSE(cibles.ModifierChamp(TGenreCibleImport::Salle, 9999, {"TOrdreModifierCapaciteSalle", std::int64_t{1}}));
  EXPECT_TRUE(cibles.Empreinte(TGenreCibleImport::Salle, 9999).empty());
  // Without the relations of subjects with MEF installed, none is made.
  EXPECT_EQ(cibles.CreerRelationMatiereMEF(static_cast<std::int32_t>(ecole.Matieres.front()), 1), 0);
}

TEST_F(CiblesImportBase, UneImportationArreteeLaisseLaBaseCommeAvant) {
  const std::string avant = Enregistree();
  TCiblesImportBase cibles(base);
  TImportEcoleEssai import(&cibles);
  auto correspondance = Correspondance(import);
  // The first line is valid and creates records, so there is something to undo when the second one
  // stops the run.
  auto flux = essai::FluxDe("PHYS;Physique;DURAND Marie;6A\r\nSTOP;;;\r\n");
  TSourceImportTxt source(&flux, ';', 0);
  source.Colonnes = {"1", "2", "3", "4"};
  // The exception is not swallowed: it passes through the import and the transaction to the
  // caller, and the base is restored on the way.
  EXPECT_THROW(cibles.ExecuterEnTransaction([&] { (void)import.Importer(source, *correspondance); }),
               std::runtime_error);
  // Only the base is put back. The import's own lists keep what they collected, so the number held
  // here belongs to a subject that no longer exists and must not be used.
  EXPECT_EQ(import.Matieres.size(), 1u);  // the first line went through before the stop
  EXPECT_EQ(TAccesClasses::NumeroDeNom(base, "6A"), 0u);
  EXPECT_EQ(Enregistree(), avant);
}

}  // namespace
}  // namespace brevanor
