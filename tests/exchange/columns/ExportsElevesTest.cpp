// The column export of the students over a school built by the product's orders, with
// students, their class, options and guardians made through the orders: the exact files in
// the three formats with a chosen order of columns, only the extracted students in name
// order, the features that hide columns, the schooling dates of the school year, and the
// saved base byte-identical after every run.
#include "exchange/columns/ExportsEleves.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/EssaisExports.h"
#include "model/administration/Civilites.h"
#include "model/administration/ListesLibellees.h"
#include "model/administration/ResponsablesEleve.h"
#include "model/administration/Villes.h"
#include "model/courses/Eleves.h"
#include "model/establishment/RelationsMatiereEleve.h"
#include "model/orders/ProceduresGenres.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/people/Pays.h"
#include "model/people/Responsables.h"
#include "model/settings/Reglages.h"
#include "model/timetable/MarquesExtraction.h"
#include "netbase/NetBaseZoK.h"
#include "platform/Dates.h"

namespace brevanor {
namespace {

using essai::Col;
using essai::LireDBase;
using essai::TDBaseLu;

class ExportsEleves : public essai::TEssaiExports {
 protected:
  essai::TDescriptionEcole Description() override {
    return essai::DescriptionEcoleSimple(0, 3, 1, 2, 1);
  }
  // A student made through its order, extracted or not.
  std::uint32_t Eleve(const char* nom, const char* prenom, std::uint8_t sexe, bool extrait,
                      std::uint32_t villeNaissance = 0) {
    TypeEleve e = TEleve::Vierge(base);
    EcrireTexteCourt(&e.Nom, 25, nom);
    EcrireTexteCourt(&e.Prenom, 25, prenom);
    e.Sexe = sexe;
    e.VilleNaissance = villeNaissance;
    EXPECT_TRUE(TEleve::CreerSurModele(base, e));
    const std::uint32_t n = NumeroCourantTable(TEleve::Table(base));
    EXPECT_TRUE(SetExtraitEleve(base, n, extrait));
    return n;
  }
  std::uint32_t Responsable(const char* nom, const char* prenoms, std::uint32_t civilite) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerResponsable(base, nom, prenoms, "1 rue Haute", civilite, &r)) << essai::detail::ecoleOrdresTexte(r);
    Liberer(r);
    return NumeroCourantTable(TAccesResponsables::Table(base));
  }
  // One of the default civilities of a base.
  std::uint32_t Civilite(const char* libelle) {
    EXPECT_TRUE(ChercherCiviliteParLibelle(base, libelle)) << libelle;
    return NumeroCourantTable(TableCivilite(base));
  }
  std::uint32_t Lien(const char* libelle, const char* code) {
    EXPECT_TRUE(TListeLibellee::Creer(GenreLienParente, base, libelle, nullptr));
    EXPECT_TRUE(TListeLibellee::ModifierCodeGEP(GenreLienParente, base, code, nullptr));
    return NumeroCourantTable(TListeLibellee::Table(GenreLienParente, base));
  }
  // The student's guardians: MARTIN Anne (Mme, mother, convoked), then MARTIN Luc (M.,
  // father).
  void Parents(std::uint32_t eleve) {
    TypeResponsablesEleve r;
    r.Eleve = eleve;
    r.Responsable1 = Responsable("MARTIN", "Anne", Civilite("Mme"));
    r.LienParente1 = Lien("Mère", "1");
    r.Responsable1Convoque = 1;
    r.Responsable2 = Responsable("MARTIN", "Luc", Civilite("M."));
    r.LienParente2 = Lien("Père", "2");
    EXPECT_TRUE(CreerResponsablesEleveSurModele(base, r, nullptr));
  }
  TServicesExportRessources services;
};

// Two extracted students of the class C1, one with three options and both guardians, one
// without guardians record; a student not extracted is left out; the names in order.
TEST_F(ExportsEleves, ElevesExtraitsAvecOptionsEtResponsables) {
  ASSERT_TRUE(CreerVille(base, "Lyon", "69", nullptr));
  const std::uint32_t lyon = NumeroCourantTable(TVille::Table(base));
  const std::uint32_t martin = Eleve("MARTIN", "Zoé", 1, true, lyon);
  const std::uint32_t dupont = Eleve("DUPONT", "Paul", 0, true);
  const std::uint32_t abel = Eleve("ABEL", "Marc", 0, false);
  ASSERT_TRUE(AffecterEleveARessource(base, ecole.Classes[0], martin, GenreClasse, true));
  for (std::int32_t rang = 1; rang <= 3; ++rang)
    ASSERT_TRUE(CreerRelationMatiereEleve(base, ecole.Matieres[static_cast<std::size_t>(3 - rang)], martin, rang, 0, 0));
  // An option of the previous year, not written without that year's feature.
  ASSERT_TRUE(CreerRelationMatiereEleve(base, ecole.Matieres[0], martin, 1, 1, 0));
  Parents(martin);

  auto colonnes = Colonnes({"NUMERO", "NOM", "PRENOM", "CLASSE", "SEXE", "LIEUNAIS", "OPTION1", "OPTION3", "OPTION4",
                            "CIVR1", "NOMR1", "LIENPARENTER1", "CODELIENPARENTER1", "DESTCONVOR1", "PRENOMR2", "DESTCONVOR2"});
  TExportEnColonnesEleve e(base, &services, colonnes.get());
  EXPECT_EQ(ExporterEnTexte(e, 0),
            "NUMERO;Nom;Prénom;Classe;Sexe;LIEU DE NAISSANCE;Opt. 1;Opt. 3;Opt. 4;Civilité du responsable 1;"
            "Nom du responsable 1;"
            "LIEN PARENTE (LIBELLE R1);LIEN PARENTÉ (CODE R1);Le responsable 1 reçoit les convocations;"
            "Prénoms du responsable 2;Le responsable 2 reçoit les convocations\r\n"
            "1;DUPONT;Paul;;Garçon;;;;;;;;;;;\r\n"
            "2;MARTIN;Zoé;C1;Fille;Lyon (69);M3;M1;;Mme;MARTIN;Mère;1;1;Luc;0");
  // Fixed width: each value cut or padded to its column (the sex 5 wide, the flags 1).
  const std::string martinFixe = Col("2", 7) + Col("MARTIN", 26) + Col("Zoé", 26) + Col("C1", 17) + "Fille" +
                                 Col("Lyon (69)", 37) + Col("M3", 30) + Col("M1", 30) + Col("", 30) +
                                 Col("Mme", 6) + Col("MARTIN", 20) + Col("Mère", 40) + "11" + Col("Luc", 25) + "0";
  const std::string fixe = ExporterEnTexte(e, 1);
  EXPECT_EQ(fixe, Col("1", 7) + Col("DUPONT", 26) + Col("Paul", 26) + Col("", 17) + "Garço" +
                      Col("", 37 + 3 * 30 + 6 + 20 + 40 + 1 + 1 + 25 + 1) + "\r\n" + martinFixe);
  // dBase: a head longer than 10 characters gives its field the dBase name.
  const TDBaseLu lu = LireDBase(Exporter(e, 2));
  EXPECT_EQ(lu.Champs, (std::vector<std::pair<std::string, int>>{{"NUMERO", 7},
                                                                  {"Nom", 26},
                                                                  {platform::VersAnsi("Prénom"), 26},
                                                                  {"Classe", 17},
                                                                  {"Sexe", 5},
                                                                  {"LIEU NAISS", 37},
                                                                  {"Opt. 1", 30},
                                                                  {"Opt. 3", 30},
                                                                  {"Opt. 4", 30},
                                                                  {"CIV (R1)", 6},
                                                                  {"NOM (R1)", 20},
                                                                  {"PAR(LI R1)", 40},
                                                                  {"PAR(CO R1)", 1},
                                                                  {"DEST (R1)", 1},
                                                                  {"PRENOM(R2)", 25},
                                                                  {"DEST (R2)", 1}}));
  ASSERT_EQ(lu.Enregistrements.size(), 2u);
  EXPECT_EQ(lu.Enregistrements[1].substr(7, 26), Col("MARTIN", 26));
  EXPECT_EQ(lu.Enregistrements[1].substr(7 + 26 + 26 + 17 + 5 + 37, 60), Col("M3", 30) + Col("M1", 30));
  // The walk leaves the current record of each table it reads as it was.
  ASSERT_TRUE(TEleve::Table(base)->AllerA(abel));
  const auto courants = [&] {
    return std::vector<std::uint32_t>{NumeroCourantTable(TEleve::Table(base)),
                                      NumeroCourantTable(TAccesResponsables::Table(base)),
                                      NumeroCourantTable(TResponsablesEleve::Table(base)),
                                      NumeroCourantTable(TRelationMatiereEleve::Table(base)),
                                      NumeroCourantTable(TRelationRessourceEleve::Table(base))};
  };
  const std::vector<std::uint32_t> avant = courants();
  (void)Exporter(e, 0);
  EXPECT_EQ(courants(), avant);
}

TEST_F(ExportsEleves, LesFonctionnalitesCachentLeursColonnes) {
  TExportEnColonnesEleve sans(base, &services);
  // The twelve options of the current year always; nothing of the previous year.
  for (int n = 1; n <= 12; ++n) EXPECT_NE(sans.ClasseDeCle("OPTION" + std::to_string(n)), nullptr) << n;
  for (const char* cle : {"CLASSEPRECEDENTE", "FORMATIONPRECEDENTE", "REDOUBLANTPRECEDENTE", "OPTION1PREC",
                          "REGIME", "REGIMESORTIE", "STATUTELEVE", "DATEDEBUTSCOLARITE", "ADHESIONTRANSPORTE",
                          "ADDPRIVEER1", "SMSR2", "SMS"})
    EXPECT_EQ(sans.ClasseDeCle(cle), nullptr) << cle;
  EXPECT_EQ(sans.NombreChamps(), 74);
  EXPECT_EQ(sans.ColonnesChoisies[sans.ColonnesChoisies.size() - 21], "CIVR2");
  // A previous-year regime needs both features.
  services.DefinirFonctionnalite("AnneePrecedente", 1);
  TExportEnColonnesEleve precedente(base, &services);
  EXPECT_NE(precedente.ClasseDeCle("OPTION12PREC"), nullptr);
  EXPECT_EQ(precedente.ClasseDeCle("REGIMEPRECEDENTE"), nullptr);
  EXPECT_EQ(precedente.LibelleDeCle("OPTION12PREC"), "Option 12 Préc.");
  EXPECT_EQ(precedente.EnteteDeCle("OPTION7"), "Opt. 7");
  std::string nom;
  precedente.NomDBaseDeCle("OPTION12PREC", 10, nom);
  EXPECT_EQ(nom, "OP 12 PREC");
  for (const char* f : {"GestionPermanence", "InfosSortieEleves", "StatutsEleves", "AdhesionTransport", "GestionSMS"})
    services.DefinirFonctionnalite(f, 1);
  TExportEnColonnesEleve avec(base, &services);
  EXPECT_EQ(static_cast<std::size_t>(avec.NombreChamps()), TExportEnColonnesEleve::Colonnes().size());
  EXPECT_EQ(avec.Cle(avec.NombreChamps() - 1), "CODEPROFESSIONR2");
  EXPECT_EQ(avec.LargeurDeCle("LIEUNAIS"), 37);
  EXPECT_NE(avec.ClasseDeCle("CODEPOSPTALELEVE"), nullptr);
}

// Without schooling dates the current year runs over the school year and the previous year's
// cells stay empty; a student's own dates are written as they are.
TEST_F(ExportsEleves, DatesDeScolarite) {
  services.DefinirFonctionnalite("InfosSortieEleves", 1);
  services.DefinirFonctionnalite("AnneePrecedente", 1);
  const std::uint32_t sans = Eleve("DUPONT", "Paul", 0, true);
  TypeEleve article = TEleve::Vierge(base);
  EcrireTexteCourt(&article.Nom, 25, "MARTIN");
  article.InfosScolarite[0].DateDebutScolarite = 46300;
  article.InfosScolarite[1].DateFinScolarite = 46000;
  ASSERT_TRUE(TEleve::CreerSurModele(base, article));
  ASSERT_TRUE(SetExtraitEleve(base, NumeroCourantTable(TEleve::Table(base)), true));
  (void)sans;
  const TypeInfosBase* infos = InfosBases(contexte, base->GetNumero());
  ASSERT_NE(infos, nullptr);
  const std::string debut = TexteDateExport(infos->DebutAnnee()), fin = TexteDateExport(infos->FinAnnee());
  ASSERT_FALSE(debut.empty());
  auto colonnes = Colonnes({"NOM", "DATEDEBUTSCOLARITE", "DATEFINSCOLARITE", "DATEDEBUTSCOLARITEPRECEDENTE",
                            "DATEFINSCOLARITEPRECEDENTE"});
  TExportEnColonnesEleve e(base, &services, colonnes.get());
  EXPECT_EQ(ExporterEnTexte(e, 0), "Nom;DATE DÉBUT SCOL.;DATE FIN SCOL.;DATE DÉBUT SCOL. PRÉC.;DATE FIN SCOL. PRÉC.\r\n"
                            "DUPONT;" + debut + ";" + fin + ";;\r\nMARTIN;" + TexteDateExport(46300) + ";" + fin +
                                ";;" + TexteDateExport(46000));
}

// A small base with every column the features allow, but the schooling dates (which follow
// the school year of the day): the files in the three formats as checked in.
TEST_F(ExportsEleves, FichiersAttendusDUnePetiteBase) {
  for (const char* f : {"AnneePrecedente", "GestionPermanence", "StatutsEleves", "AdhesionTransport", "GestionSMS"})
    services.DefinirFonctionnalite(f, 1);
  ASSERT_TRUE(CreerVille(base, "Lyon", "69", nullptr));
  const std::uint32_t lyon = NumeroCourantTable(TVille::Table(base));
  ASSERT_TRUE(CreerPays(base, "Belgique", "Belge", "BE", nullptr));
  const std::uint32_t belgique = NumeroCourantTable(TPays::Table(base));
  TypeEleve a = TEleve::Vierge(base);
  EcrireTexteCourt(&a.Nom, 25, "MARTIN");
  EcrireTexteCourt(&a.Prenom, 25, "Zoé");
  a.Sexe = 1;
  a.Date = platform::EncoderDate(2012, 3, 14);
  a.VilleNaissance = lyon;
  a.PaysNat = belgique;
  EcrireTexteCourt(&a.NumeroNational, 16, "123456789AB");
  EcrireTexteCourt(&a.Email, 60, "zoe.martin@exemple.fr");
  EcrireTexteCourt(&a.Telephone, 20, "0102030405");
  EcrireTexteCourt(&a.Adresse1, 32, "2 place Bellecour");
  EcrireTexteCourt(&a.CodePostal, 5, "69002");
  a.Ville = lyon;
  a.Pays = belgique;
  a.AvecSMS = 1;
  a.AdhesionTransport = 1;
  EcrireTexteCourt(&a.InfosScolarite[1].NomClasse, 16, "5B");
  a.InfosScolarite[1].Redoublant = 1;
  ASSERT_TRUE(TEleve::CreerSurModele(base, a));
  const std::uint32_t martin = NumeroCourantTable(TEleve::Table(base));
  ASSERT_TRUE(SetExtraitEleve(base, martin, true));
  Eleve("DUPONT", "Paul", 0, true);
  Eleve("ABEL", "Marc", 0, false);
  ASSERT_TRUE(AffecterEleveARessource(base, ecole.Classes[1], martin, GenreClasse, true));
  ASSERT_TRUE(CreerRelationMatiereEleve(base, ecole.Matieres[1], martin, 1, 0, 0));
  ASSERT_TRUE(CreerRelationMatiereEleve(base, ecole.Matieres[2], martin, 2, 0, 0));
  ASSERT_TRUE(CreerRelationMatiereEleve(base, ecole.Matieres[0], martin, 1, 1, 0));
  Parents(martin);

  TExportEnColonnesEleve e(base, &services);
  EXPECT_EQ(e.NombreChamps(), 103);
  ComparerAuxFichiersAttendus(e, "EXP_ELEV");
}

TEST_F(ExportsEleves, SansEleveExtraitLaLigneDEnteteSeule) {
  Eleve("DUPONT", "Paul", 0, false);
  auto colonnes = Colonnes({"NUMERO", "NOM"});
  TExportEnColonnesEleve e(base, &services, colonnes.get());
  EXPECT_EQ(ExporterEnTexte(e, 0), "NUMERO;Nom");
  std::string titre, fichier;
  e.Titre(titre);
  e.NomFichierParDefaut(fichier);
  EXPECT_EQ(titre, "Elèves");
  EXPECT_EQ(fichier, "EXP_ELEV");
}

}  // namespace
}  // namespace brevanor
