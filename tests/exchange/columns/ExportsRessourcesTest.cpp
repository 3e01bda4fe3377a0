// The column exports of subjects, teachers, groups, classes and rooms over a school built by
// the product's orders: the exact files in the three formats with a chosen order of columns,
// the extraction and the lists' fold respected, the features that hide columns, a row the walk
// cannot read reported, and the saved base byte-identical after every run.
#include "exchange/columns/ExportsRessources.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "exchange/EssaisExports.h"
#include "exchange/columns/Convertisseurs.h"
#include "model/courses/Classes.h"
#include "model/courses/Professeurs.h"
#include "model/people/InfosProfesseurs.h"
#include "model/people/Salles.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/reference/Matieres.h"
#include "model/timetable/MarquesExtraction.h"
#include "netbase/NetBaseZoK.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor {
namespace {

// The occupations of the timetable, one per resource, and a list order that can hold a record
// that is gone.
class TServicesExportEssai : public TServicesExportRessources {
 public:
  // The missing record goes after the real ones, so the walk meets them before it reaches number
  // 9999.
  void Ordonner(TNetBase* base, std::uint8_t genre, std::vector<std::uint32_t>& numeros) override {
    TServicesExportRessources::Ordonner(base, genre, numeros);
    if (genre == Disparu) numeros.push_back(9999);
  }
  // Every room is occupied 2.5 / 24 of a day, written 2h30; the other kinds, and number 0, have no
  // occupation.
  TDuree Occupation(std::uint8_t genre, std::uint32_t numero) override {
    return TDuree(genre == NomRessourceSalle && numero != 0 ? 2.5 / 24 : 0);
  }
  // The kind whose list receives the missing record. The default 0xFF leaves the lists of these
  // tests as the parent class orders them.
  std::uint8_t Disparu = 0xFF;
};

// Creates teachers and classes through the product's orders and holds the services shared by the
// exports of a test.
class ExportsRessources : public essai::TEssaiExports {
 protected:
  // The maximum is given in hours and stored as a fraction of a day, so 18.5 is exported as 18h30;
  // the default 0 is exported as a star.
  std::uint32_t Professeur(const char* nom, const char* prenom, double maxHeures = 0, double note = 0) {
    TypeProfesseur p;
    essai::detail::ecoleOrdresZero(p);
    TAccesProfesseurs::InitialiserArticle(base, p);
    EcrireTexteCourt(&p.Nom, 30, nom);
    EcrireTexteCourt(&p.Prenom, 16, prenom);
    p.MaxHeuresServices = maxHeures / 24;
    p.NoteInspection = note;
    return Creer("PROFESSEUR", "TOrdreCreerProfesseurSurModele", p);
  }
  // Either main teacher may be 0, which means there is none; the second can be set without the
  // first.
  std::uint32_t Classe(const char* nom, std::uint32_t principal, std::uint32_t principal2) {
    TypeClasse c;
    essai::detail::ecoleOrdresZero(c);
    TAccesClasses::InitialiserArticle(base, c);
    EcrireTexteCourt(&c.Nom, 16, nom);
    c.ProfPrincipal = principal;
    c.ProfPrincipal2 = principal2;
    return Creer("CLASSE", "TOrdreCreerClasseSurModele", c);
  }
  // Exports keep a pointer to it and read it at two moments: the features when they are built,
  // since they decide the columns, but the unfolding flags at each run. A test can therefore
  // unfold an export that already exists, but must set the features before building it.
  TServicesExportEssai services;
};

using essai::Col;
using essai::LireDBase;
using essai::TDBaseLu;

TEST_F(ExportsRessources, MatieresExtraitesDansLeurOrdreAvecLaCouleurEnHexadecimal) {
  TypeMatiere m;
  essai::detail::ecoleOrdresZero(m);
  TMatiere::InitialiserArticle(base, m);
  EcrireTexteCourt(&m.Code, 6, "PHY");
  EcrireTexteCourt(&m.Libelle, 30, "Physique");
  m.CouleurMatiere = 0x00FF8000;
  m.ValeurTriMatiere = 1;  // sorted before the others
  const std::uint32_t physique = Creer("MATIERE", "TOrdreCreerMatiereSurModele", m);
  // Only M1 and PHY are extracted, so M2 must be missing from the file.
  SetExtraitMatiere(base, ecole.Matieres[0], true);
  SetExtraitMatiere(base, ecole.Matieres[1], false);
  SetExtraitMatiere(base, physique, true);

  // The order differs from that of the table of columns, to show that the requested order is the
  // one written.
  auto colonnes = Colonnes({"COULEUR", "CODE", "NUMERO"});
  TExportEnColonnesMatiere e(base, &services, colonnes.get());
  EXPECT_EQ(e.ColonnesChoisies, (std::vector<std::string>{"COULEUR", "CODE", "NUMERO"}));
  // The colour 0x00FF8000 becomes a dollar sign and eight hexadecimal digits, leading zeros kept.
  // NUMERO is the rank of the line in the file: PHY, created last but sorted first, gets 1.
  EXPECT_EQ(Exporter(e, 0), "Couleur;CODE;NUMERO\r\n$00FF8000;PHY;1\r\n$00C0C0C0;M1;2");
  // The colour fills its 9 characters exactly, so only the code and the number need padding, each
  // to 7.
  EXPECT_EQ(Exporter(e, 1), "$00FF8000" + Col("PHY", 7) + Col("1", 7) + "\r\n$00C0C0C0" + Col("M1", 7) + Col("2", 7));
  const TDBaseLu lu = LireDBase(Exporter(e, 2));
  EXPECT_EQ(lu.Champs, (std::vector<std::pair<std::string, int>>{{"Couleur", 9}, {"CODE", 7}, {"NUMERO", 7}}));
  EXPECT_EQ(lu.Enregistrements, (std::vector<std::string>{"$00FF8000" + Col("PHY", 7) + Col("1", 7),
                                                           "$00C0C0C0" + Col("M1", 7) + Col("2", 7)}));
}

TEST_F(ExportsRessources, ProfesseursMaximumsNotesEtFichiers) {
  const std::uint32_t dupont = Professeur("DUPONT", "Jean", 0, 12.5);
  const std::uint32_t martin = Professeur("MARTIN", "Paul", 18, 9.5);
  const std::uint32_t petit = Professeur("PETIT", "", 18.5);
  // The school's own teacher is taken out, so that the files hold just the three made here.
  SetExtraitProfesseur(base, ecole.Professeurs[0], false);
  for (std::uint32_t p : {dupont, martin, petit}) SetExtraitProfesseur(base, p, true);
  services.DefinirFonctionnalite("GestionVSDesProfesseur", 1);
  // Counted before any export, to be compared once the three formats have been written.
  const std::uint32_t infos = TInfosProfesseur::Table(base)->NombreArticles();

  auto colonnes = Colonnes({"NOM", "PRENOM", "MAXHORAIRE", "NOTEINSP", "NUMERO"});
  TExportEnColonnesProfesseur e(base, &services, colonnes.get());
  // The three maximums show the three forms: 0 gives a star, 18 whole hours give 18, and 18.5
  // gives 18h30. PETIT has no first name, hence the empty cell.
  EXPECT_EQ(Exporter(e, 0),
            "NOM;PRENOM;MH;NOTE D'INSPECTION;NUMERO\r\n"
            "DUPONT;Jean;*;12.50;1\r\nMARTIN;Paul;18;9.50;2\r\nPETIT;;18h30;0.00;3");
  // The mark keeps its two decimals in the fixed width and in dBase, whose field keeps its name.
  EXPECT_EQ(Exporter(e, 1), Col("DUPONT", 31) + Col("Jean", 17) + Col("*", 6) + "12.50" + Col("1", 7) + "\r\n" +
                                Col("MARTIN", 31) + Col("Paul", 17) + Col("18", 6) + "9.50 " + Col("2", 7) + "\r\n" +
                                Col("PETIT", 31) + Col("", 17) + "18h30 0.00 " + Col("3", 7));
  const TDBaseLu lu = LireDBase(Exporter(e, 2));
  // "NOTE D'INSPECTION" exceeds the 10 characters of a dBase field name and is replaced by a
  // shorter one, while the other heads fit and stay.
  EXPECT_EQ(lu.Champs, (std::vector<std::pair<std::string, int>>{
                           {"NOM", 31}, {"PRENOM", 17}, {"MH", 6}, {"NOTE INSP", 5}, {"NUMERO", 7}}));
  ASSERT_EQ(lu.Enregistrements.size(), 3u);
  // The mark starts after the name, the first name and the maximum: 31 + 17 + 6 = 54.
  EXPECT_EQ(lu.Enregistrements[0].substr(54, 5), "12.50");
  // No administrative record was made for the teachers who have none.
  EXPECT_EQ(TInfosProfesseur::Table(base)->NombreArticles(), infos);
}

// Records what the export reports. DefinirMaximum replaces the former maximum, so one object can
// follow two exports in turn.
struct TProgressionExport : IProgressionEchange {
  void DefinirMaximum(std::int64_t m) override { maximum = m; }
  void DefinirValeur(std::int64_t v) override { valeur = v; }
  void Avancer(std::int64_t pas) override { valeur += pas; }
  std::int64_t maximum = 0, valeur = 0;
};

TEST_F(ExportsRessources, ApportHeuresSupplementairesEtProgression) {
  TypeProfesseur p;
  essai::detail::ecoleOrdresZero(p);
  TAccesProfesseurs::InitialiserArticle(base, p);
  EcrireTexteCourt(&p.Nom, 30, "DUPONT");
  // An 18-hour service stored as a fraction of a day: it is the 18h00 of APPORT and, with no
  // course to set against it, the "- 18h00" of HSA.
  p.QuotiteService = 18.0 / 24;
  SetExtraitProfesseur(base, ecole.Professeurs[0], false);
  SetExtraitProfesseur(base, Creer("PROFESSEUR", "TOrdreCreerProfesseurSurModele", p), true);
  auto colonnes = Colonnes({"APPORT", "HSA"});
  TExportEnColonnesProfesseur e(base, &services, colonnes.get());
  // Without courses the weighted occupation is nil: the overtime is the apport below nothing.
  EXPECT_EQ(Exporter(e, 0), "APPORT;HSA\r\n18h00;- 18h00");
  // The progress goes over the rows of the walk; the subjects' over the whole table.
  platform::TFluxMemoire sortie;
  // The sink writes to the stream declared above it, which is therefore destroyed after the sink.
  TPossede<TSourceExportTxtConfigurationExterne> sink(brevanor::Creer<TSourceExportTxtConfigurationExterne>(&sortie, ';'));
  TProgressionExport progression;
  // The result is the number of rows written, here the single extracted teacher.
  EXPECT_EQ(ExporterSansModifierBase(base, e, *sink, &progression, nullptr), 1);
  EXPECT_EQ(progression.maximum, 1);
  TExportEnColonnesMatiere matieres(base, &services);
  // No subject is extracted, so no row is written, yet the maximum counts every record of the
  // table.
  EXPECT_EQ(ExporterSansModifierBase(base, matieres, *sink, &progression, nullptr), 0);
  EXPECT_EQ(progression.maximum, TMatiere::NombreArticles(base));
}

TEST_F(ExportsRessources, LeDossierAdministratifDuProfesseur) {
  const std::uint32_t avec = Professeur("ROUX", "Anne");
  const std::uint32_t sans = Professeur("VIDAL", "Marc");
  TypeInfosProfesseur i;
  essai::detail::ecoleOrdresZero(i);
  // Ties the administrative record to the teacher ROUX; VIDAL is left without one on purpose.
  TInfosProfesseur::InitialiserArticle(base, i, avec);
  EcrireTexteCourt(&i.NomJeuneFille, 30, "BLANC");
  EcrireTexteCourt(&i.CodePostal, 5, "75001");
  i.Support = 1;
  i.EchelonGrade = 4;
  Creer("INFOSPROFESSEUR", "TOrdreCreerInfosProfesseurSurModele", i);
  SetExtraitProfesseur(base, ecole.Professeurs[0], false);
  SetExtraitProfesseur(base, avec, true);
  SetExtraitProfesseur(base, sans, true);
  services.DefinirFonctionnalite("GestionVSDesProfesseur", 1);
  auto colonnes = Colonnes({"NOM", "NOMJEUNEFILLE", "CODEPOSTAL", "ECHELONGRADE", "SUPPORT"});
  TExportEnColonnesProfesseur e(base, &services, colonnes.get());
  // The expected text is asked of the model rather than spelled out, and it must not be empty, or
  // the check on the cell would prove nothing.
  const std::string support = TInfosProfesseur::TexteSupport(1);
  ASSERT_FALSE(support.empty());
  // A teacher without an administrative record still gives a line, with four empty cells after the
  // name.
  EXPECT_EQ(Exporter(e, 0), "NOM;NOM DE JEUNE FILLE;CODE POSTAL;ECHELON;SUPPORT\r\nROUX;BLANC;75001;4;" + support +
                                "\r\nVIDAL;;;;");
  const TDBaseLu lu = LireDBase(Exporter(e, 2));
  EXPECT_EQ(lu.Champs, (std::vector<std::pair<std::string, int>>{
                           {"NOM", 31}, {"NOM JFILLE", 30}, {"C POSTAL", 5}, {"ECHELON", 2}, {"SUPPORT", 10}}));
  // The missing values are blanks over their full widths, 30 + 5 + 2 + 10 = 47 characters, so the
  // record keeps its length.
  EXPECT_EQ(lu.Enregistrements[1], Col("VIDAL", 31) + Col("", 30 + 5 + 2 + 10));
}

TEST_F(ExportsRessources, LesFonctionnalitesCachentLeursColonnes) {
  // Built before any feature is turned on; it keeps its shorter list of columns and is the base of
  // the count further down.
  TExportEnColonnesProfesseur sans(base, &services);
  EXPECT_EQ(sans.ClasseDeCle("CIV"), nullptr);
  EXPECT_EQ(sans.ClasseDeCle("SMS"), nullptr);
  EXPECT_EQ(sans.ColonnesChoisies.back(), "INSEE");
  EXPECT_EQ(sans.ColonnesChoisies.front(), "NUMERO");
  EXPECT_EQ(sans.ColonnesChoisies[1], "NOM");
  services.DefinirFonctionnalite("GestionCivilite", 1);
  services.DefinirFonctionnalite("GestionVSDesProfesseur", 1);
  services.DefinirFonctionnalite("GestionSMS", 1);
  TExportEnColonnesProfesseur avec(base, &services);
  // The civility takes its place between NUMERO and NOM instead of being added at the end, so
  // turning on a feature can shift the columns after it.
  EXPECT_EQ(avec.ColonnesChoisies[1], "CIV");
  EXPECT_EQ(avec.ColonnesChoisies.back(), "NATURESUPPORT");
  // The three features together add 16 columns to those of the export built without them.
  EXPECT_EQ(avec.NombreChamps(), sans.NombreChamps() + 16);
  EXPECT_EQ(avec.LargeurDeCle("NOTEINSP"), 5);
  // The file has no column of a feature that is off.
  TExportEnColonnesGroupe groupes(base, &services);
  EXPECT_EQ(groupes.ClasseDeCle("NIVEAU"), nullptr);
  // The first 29 characters stop inside the word OCCUPATION; they are enough to show that no level
  // column comes between the first four.
  EXPECT_EQ(Exporter(groupes, 0).substr(0, 29), "NUMERO;NOM;EFFECTIF;OCCUPATIO");
}

TEST_F(ExportsRessources, GroupesPliesEtDeployes) {
  const std::uint32_t groupe = ecole.Groupes[0];
  SetExtraitGroupe(base, groupe, true);
  auto colonnes = Colonnes({"NUMERO", "NOM"});
  // An option of the export stored in the same property set as the columns; here it asks for full
  // names.
  colonnes->Ajouter("NOMSCOMPLETS", ValeurPropBooleen(1));
  TExportEnColonnesGroupe pliee(base, &services, colonnes.get());
  // Folded, the group takes one line and its components stand between braces, joined by a plus
  // sign.
  EXPECT_EQ(Exporter(pliee, 0), "NUMERO;NOM\r\n1;G1{C1+C2}");
  // Unfolded: the components under their group, no braces; the name 255 wide with full names.
  services.GroupesDeployes = true;
  // A component's number is the group's on four digits, a dot and its own rank on two, so the
  // first one under group 1 is 0001.01.
  EXPECT_EQ(Exporter(pliee, 0), "NUMERO;NOM\r\n1;G1\r\n0001.01;C1\r\n0001.02;C2");
  const TDBaseLu lu = LireDBase(Exporter(pliee, 2));
  EXPECT_EQ(lu.Champs, (std::vector<std::pair<std::string, int>>{{"NUMERO", 7}, {"NOM", 255}}));
  // The number 0001.01 fills its 7 characters, so the name follows it without a gap.
  EXPECT_EQ(lu.Enregistrements[1].substr(0, 10), "0001.01C1 ");
  // Without full names the name is 17 wide; a group not extracted is not written.
  auto courts = Colonnes({"NOM", "NUMERO"});
  TExportEnColonnesGroupe simples(base, &services, courts.get());
  // The names are padded to 17 and the group's number to 7, while the components' numbers already
  // take 7 characters.
  EXPECT_EQ(Exporter(simples, 1), Col("G1", 17) + Col("1", 7) + "\r\n" + Col("C1", 17) + "0001.01\r\n" + Col("C2", 17) +
                                     "0001.02");
  SetExtraitGroupe(base, groupe, false);
  // The components go with their group: once it is not extracted, not even C1 and C2 are written.
  EXPECT_EQ(Exporter(simples, 0), "NOM;NUMERO");
}

TEST_F(ExportsRessources, LesComposantesDansLOrdreDeLeurListe) {
  const std::uint32_t groupe = ecole.Groupes[0];
  // Made after C1 and C2 but first by name, so an export in order of creation would fail the
  // check.
  const std::uint32_t sixieme = Classe("6A", 0, 0);
  TypeRelationGroupeComposante r;
  essai::detail::ecoleOrdresZero(r);
  r.Groupe = groupe;
  r.GenreComposante = GenreClasse;
  r.Composante = sixieme;
  Creer("RELATIONGROUPECOMPOSANTE", "TOrdreCreerRelationGroupeComposanteSurModele", r);
  r.GenreComposante = GenrePartieDeClasse;
  // The same record serves each creation, and only the fields that change are set again. The part
  // of C2 is added before the part of C1, so that the expected order cannot come from the order of
  // creation.
  r.Composante = ecole.Parties[3];
  Creer("RELATIONGROUPECOMPOSANTE", "TOrdreCreerRelationGroupeComposanteSurModele", r);
  r.Composante = ecole.Parties[0];
  Creer("RELATIONGROUPECOMPOSANTE", "TOrdreCreerRelationGroupeComposanteSurModele", r);
  SetExtraitGroupe(base, groupe, true);
  services.GroupesDeployes = true;
  auto colonnes = Colonnes({"NUMERO", "NOM"});
  TExportEnColonnesGroupe e(base, &services, colonnes.get());
  // The classes by name, then the parts by class, partition and name, in their own short names.
  EXPECT_EQ(Exporter(e, 0), "NUMERO;NOM\r\n1;G1\r\n0001.01;6A\r\n0001.02;C1\r\n0001.03;C2\r\n0001.04;C1a\r\n0001.05;C2b");
}

TEST_F(ExportsRessources, ClassesEtLeursProfesseursPrincipaux) {
  const std::uint32_t dupont = Professeur("DUPONT", "Jean");
  const std::uint32_t martin = Professeur("MARTIN", "Paul");
  // The three classes cover two main teachers, a second one without a first, and none.
  const std::uint32_t deux = Classe("6A", dupont, martin);
  const std::uint32_t second = Classe("6B", 0, martin);
  const std::uint32_t aucun = Classe("6C", 0, 0);
  for (std::uint32_t c : ecole.Classes) SetExtraitClasse(base, c, false);
  for (std::uint32_t c : {deux, second, aucun}) SetExtraitClasse(base, c, true);
  auto colonnes = Colonnes({"NUMERO", "NOM", "PROFPRINC"});
  TExportEnColonnesClasse e(base, &services, colonnes.get());
  // With only a second main teacher the cell holds that name alone, without a plus sign before it;
  // with none it is empty, and the line still ends with its separator.
  EXPECT_EQ(Exporter(e, 0),
            "NUMERO;NOM;PROFESSEURS PRINCIPAUX\r\n1;6A;DUPONT/Jean+MARTIN/Paul\r\n2;6B;MARTIN/Paul\r\n3;6C;");
  // The widths are 7, 100 and 94, and the empty cell of 6C is padded like the others.
  EXPECT_EQ(Exporter(e, 1), Col("1", 7) + Col("6A", 100) + Col("DUPONT/Jean+MARTIN/Paul", 94) + "\r\n" + Col("2", 7) +
                                Col("6B", 100) + Col("MARTIN/Paul", 94) + "\r\n" + Col("3", 7) + Col("6C", 100) +
                                Col("", 94));
  // Unfolded, the parts of a class under it, with their long names and no main teacher.
  for (std::uint32_t c : {deux, second, aucun}) SetExtraitClasse(base, c, false);
  SetExtraitClasse(base, ecole.Classes[0], true);
  services.ClassesDeployees = true;
  // Each part takes a line under C1, numbered from its class, and shows the class and the
  // partition in angle brackets before its own name.
  EXPECT_EQ(Exporter(e, 0),
            "NUMERO;NOM;PROFESSEURS PRINCIPAUX\r\n1;C1;\r\n0001.01;<C1> <Demi 1> C1a;\r\n0001.02;<C1> <Demi 1> C1b;");
  const TDBaseLu lu = LireDBase(Exporter(e, 2));
  EXPECT_EQ(lu.Champs, (std::vector<std::pair<std::string, int>>{{"NUMERO", 7}, {"NOM", 100}, {"PRINCIPAL", 94}}));
  EXPECT_EQ(lu.Enregistrements[1], Col("0001.01", 7) + Col("<C1> <Demi 1> C1a", 100) + Col("", 94));
}

TEST_F(ExportsRessources, SallesDesGroupesSelonLeDeploiement) {
  // The school's rooms are all taken out first; then only S3 and the group GS1 are marked, so S1
  // and S2, which belong to the group, stay unmarked.
  for (std::uint32_t s : ecole.Salles) SetExtraitSalle(base, s, false);
  SetExtraitSalle(base, ecole.Salles[2], true);
  SetExtraitSalle(base, ecole.GroupesDeSalles[0], true);
  auto colonnes = Colonnes({"NUMERO", "NOM", "NOMBRE", "OCCUPATION"});
  // NOMBRE is the number of rooms a line stands for: 2 for the group GS1 and 1 for a plain room.
  // The 2h30 of each line comes from the test's services.
  TExportEnColonnesSalle e(base, &services, colonnes.get());
  // Folded: the group and the room outside it; a plain room held by the group is not written.
  EXPECT_EQ(Exporter(e, 0), "NUMERO;NOM;NOMBRE DE SALLES;OCCUPATION\r\n1;GS1;2;2h30\r\n2;S3;1;2h30");
  services.SallesDeployees = true;
  std::string attendu;
  // The first entry names std::tuple to fix the element type taken by the brace-only ones after
  // it. S1 and S2 are expected although they are not marked, because unfolding writes the rooms
  // under their group. The separator goes before each line but the first, as the file has none at
  // its end.
  for (const auto& [n, nom, nombre] : {std::tuple{"1", "GS1", "2"}, {"2", "S1", "1"}, {"3", "S2", "1"}, {"4", "S3", "1"}})
    attendu += std::string(attendu.empty() ? "" : "\r\n") + Col(n, 7) + Col(nom, 16) + Col(nombre, 8) + Col("2h30", 8);
  EXPECT_EQ(Exporter(e, 1), attendu);
  const TDBaseLu lu = LireDBase(Exporter(e, 2));
  EXPECT_EQ(lu.Champs, (std::vector<std::pair<std::string, int>>{
                           {"NUMERO", 7}, {"NOM", 16}, {"NB SALLES", 8}, {"OCCUPATION", 8}}));
  ASSERT_EQ(lu.Enregistrements.size(), 4u);
  EXPECT_EQ(lu.Enregistrements[0], Col("1", 7) + Col("GS1", 16) + Col("2", 8) + Col("2h30", 8));
}

TEST_F(ExportsRessources, UneLigneIllisibleFaitEchouerLExport) {
  // Puts number 9999 in the list of rooms, a record that cannot be read.
  services.Disparu = NomRessourceSalle;
  SetExtraitSalle(base, ecole.Salles[2], true);
  TExportEnColonnesSalle e(base, &services);
  const std::string chemin = (Dossier / "EXP_SAL.TXT").string();
  // Plants an older file at the target path. The temporary stream is closed at the end of the
  // statement, so the content is on disk before the export starts.
  std::ofstream(chemin, std::ios::binary) << "ancien";
  // The output is held here and reaches the path only through Enregistrer, a call that is skipped
  // when the export throws.
  TFichierSortie sortie;
  TPossede<TSourceExportTxtConfigurationExterne> sink(
      brevanor::Creer<TSourceExportTxtConfigurationExterne>(sortie.Flux(), ';'));
  try {
    ExporterSansModifierBase(base, e, *sink, nullptr, nullptr);
    sortie.Enregistrer(chemin);
    // Reached only when nothing was thrown, which would mean the unreadable row went unreported.
    ADD_FAILURE() << "the run reported success";
  } catch (const ERapportErreurImportExport& rapport) {
    EXPECT_EQ(std::string(rapport.what()), "Certaines données n'ont pas pu être exportées");
    // One unreadable record gives one line in the report, and that line has to name its number.
    ASSERT_EQ(rapport.Lignes.size(), 1u);
    EXPECT_NE(rapport.Lignes[0].find("9999"), std::string::npos);
  }
  std::ifstream lu(chemin, std::ios::binary);
  // The earlier content is intact: the failed export did not replace the file.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(lu), {}), "ancien");
}

// A subject export whose walk starts by creating a subject through its order.
class TExportMatieresCreatrices : public TExportEnColonnesMatiere {
 public:
  using TExportEnColonnesMatiere::TExportEnColonnesMatiere;
  // The subject is created and marked before the parent's Debut, so that the list the walk is
  // built on already contains it.
  void Debut() override {
    TypeMatiere m;
    essai::detail::ecoleOrdresZero(m);
    TMatiere::InitialiserArticle(Base, m);
    EcrireTexteCourt(&m.Code, 6, "NEW");
    EcrireTexteCourt(&m.Libelle, 30, "Nouvelle");
    Cree = essai::detail::ecoleOrdresCreer(Base, "MATIERE", "TOrdreCreerMatiereSurModele", m, ecole);
    // Without the mark the new subject would be left out of the file like any subject not
    // extracted.
    SetExtraitMatiere(Base, Cree, true);
    TExportEnColonnesMatiere::Debut();
  }
  // Passed to the creation helper; it is distinct from the fixture's school, which this creation
  // does not touch.
  essai::TEcoleConstruite ecole;
  // The number of the subject created by Debut, and 0 until it has run.
  std::uint32_t Cree = 0;
};

TEST_F(ExportsRessources, CeQueLExportEcritDansLaBaseEstDefait) {
  // The school's subjects are all taken out, so the one line expected after the head can only be
  // the subject created during the run.
  for (std::uint32_t m : ecole.Matieres) SetExtraitMatiere(base, m, false);
  auto colonnes = Colonnes({"CODE"});
  TExportMatieresCreatrices e(base, &services, colonnes.get());
  // The file holds what the walk saw; the saved base is the same as before (Exporter checks).
  EXPECT_EQ(Exporter(e, 0), "CODE\r\nNEW");
  // Proves that the creation took place; without this, the absence of NEW checked next would show
  // nothing about the undoing.
  EXPECT_NE(e.Cree, 0u);
  EXPECT_FALSE(TMatiere::ChercherCode(base, "NEW"));
}

TEST_F(ExportsRessources, NomsDesRessources) {
  const std::uint32_t dupont = Professeur("DUPONT", "Jean");
  const std::uint32_t seul = Professeur("SEUL", "");
  std::string texte;
  // Each call appends to the text and puts its separator before the name only when the text is not
  // empty, so the first name starts without one.
  AjouterNomRessource(base, NomRessourceProfesseur, dupont, AvecPrenom, "+", false, texte);
  // An empty first name leaves out the slash as well: SEUL, not "SEUL/".
  AjouterNomRessource(base, NomRessourceProfesseur, seul, AvecPrenom, "+", false, texte);
  // Without the first-name option the name stands alone, and the separator is the one given to
  // this call, hence ", DUPONT".
  AjouterNomRessource(base, NomRessourceProfesseur, dupont, 0, ", ", false, texte);
  EXPECT_EQ(texte, "DUPONT/Jean+SEUL, DUPONT");
  texte.clear();
  // The separator also joins the components between the braces, which gives G1{C1/C2}.
  AjouterNomRessource(base, NomRessourceGroupe, ecole.Groupes[0], AvecComposantes, "/", false, texte);
  AjouterNomRessource(base, NomRessourcePartie, ecole.Parties[0], 0, "/", false, texte);
  AjouterNomRessource(base, NomRessourcePartie, ecole.Parties[0], PartieNomLong, "/", false, texte);
  // A number without a record adds nothing, not even the separator, so the text ends with the long
  // name of the part.
  AjouterNomRessource(base, NomRessourceSalle, 9999, 0, "/", false, texte);
  EXPECT_EQ(texte, "G1{C1/C2}/C1a/<C1> <Demi 1> C1a");
}

}  // namespace
}  // namespace brevanor
