// The SCONET student file: its records' checks, the blocks' refusals and the file byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "common/DossierSourcesTests.h"
#include "exchange/xmlexport/ArticlesExportSconet.h"
#include "exchange/xmlexport/GestionnaireExportXML.h"
#include "platform/Dates.h"

namespace brevanor {
namespace {

using TRemplissage = std::function<void(TArticleExportSCONET&)>;

// Fills one article per routine, in order.
class TRemplisseurSconetEssai : public TRemplisseurArticleExportXML {
  BV_CLASSE(TRemplisseurSconetEssai)

 public:
  // Takes the routines by value, so the filler works on a list of its own.
  explicit TRemplisseurSconetEssai(std::vector<TRemplissage> r = {}) : Routines(std::move(r)) {}
  // An empty list answers false at once, which keeps Remplir from indexing an empty vector.
  void Premier(bool& encore) override { encore = !Routines.empty(); }
  // Runs the current routine, then says whether another is left. With 3 routines the calls answer
  // true, true, false. The null result means no error status; a routine records its errors on the
  // article itself.
  TErreurStatut* Remplir(TArticleExportXML* article, bool& encore, std::int32_t) override {
    // The cast to a reference throws if the article is of another family, instead of going on with
    // a null pointer.
    Routines[Courant](dynamic_cast<TArticleExportSCONET&>(*article));
    encore = ++Courant < Routines.size();
    return nullptr;
  }
  std::vector<TRemplissage> Routines;
  // Premier doesn't put this back to 0, so a filler serves a single pass.
  std::size_t Courant = 0;
};
BV_DEFINIR_CLASSE(TRemplisseurSconetEssai, TRemplisseurArticleExportXML)

using TErreurVueSconet = std::tuple<std::string, std::int32_t, std::int32_t>;

// An export manager fed by the tests. Personnes and Eleves are set before Executer and handed to
// the fillers when the base is made; the errors are copied to Vues just before the file is
// written, where the tests compare them.
class TGestionnaireSconetEssai : public TGestionnaireExportXML {
  BV_CLASSE(TGestionnaireSconetEssai)

 public:
  std::vector<TRemplissage> Personnes, Eleves;
  std::vector<TErreurVueSconet> Vues;
  // Shared by the addresses of all the records. The routines hold a reference to it, so it has to
  // live as long as they can run.
  TTraceurAdresses Adresses;
  // The members of this class are destroyed before those of its parent. The base is released here,
  // while the address tracer that its records' addresses were given still exists.
  ~TGestionnaireSconetEssai() override { Base.reset(); }

 protected:
  TBaseExportXML* CreerBase() override {
    // The parent's own step runs first; its result isn't used, as this manager returns a student
    // base of its own.
    TGestionnaireExportXML::CreerBase();
    // The clock is a fixed function, which keeps the import date in the file at 14/03/2009
    // whatever the day of the run.
    auto* base = Creer<TBaseExportElevesSCONET>(
        "ZOK", [] { return platform::TDateHeure{2009, 3, 14, 15, 7, 9}; });
    base->SetVersion("1.1");
    base->SetUAJ("1234567A");
    base->SetAnneeScolaire(2008);
    // One filler per record class; RemplirTable later names the same classes.
    base->AttacherRemplisseur(Creer<TRemplisseurSconetEssai>(Personnes),
                              TArticlePersonneExportSCONET::ClasseStatique());
    base->AttacherRemplisseur(Creer<TRemplisseurSconetEssai>(Eleves), TArticleEleveExportSCONET::ClasseStatique());
    return base;
  }
  TErreur* RemplirTables() override {
    // Guardians come before students, because a student is checked against the guardians already
    // in the table: an unknown or refused first guardian refuses the student. The owned pointers
    // release the statuses returned, and the null result lets the export go on.
    TPossede<TErreurStatut> p(RemplirTable(TArticlePersonneExportSCONET::ClasseStatique(), 0));
    TPossede<TErreurStatut> e(RemplirTable(TArticleEleveExportSCONET::ClasseStatique(), 0));
    return nullptr;
  }
  // Notes each error as class, record number and field, then accepts the writing in every case, so
  // that a file with refused records can still be compared. The list of errors may be null when
  // there is none.
  bool DoitEcrire() override {
    if (auto toutes = GetErreurs()->ToutesLesErreurs())
      for (TErreurExportXML* e : *toutes) Vues.emplace_back(e->NomClasse, e->NumeroArticle, e->NumeroChamp);
    return true;
  }
  // No waiting window: the tests run without an interface.
  IFenetrePatienceImport* FenetrePatience() override { return nullptr; }
};
BV_DEFINIR_CLASSE(TGestionnaireSconetEssai, TGestionnaireExportXML)

// The file conforms to the test schema of the student file.
void ValiderSchemaEleves(const TFormatterExportXML& formatter) {
  // The schema is found from the tests' source folder, so the working directory doesn't matter.
  std::ifstream f(std::filesystem::path(essai::DossierSourcesTests) / "exchange/data/xmlexport/import_eleves.xsd");
  ASSERT_TRUE(f.good());
  // The empty braces are the end iterator: the whole file is read into the string.
  const platform::TSchemaXml schema(std::string(std::istreambuf_iterator<char>(f), {}));
  // A document that doesn't conform shows up as an exception from Valider.
  EXPECT_NO_THROW(schema.Valider(formatter.Document()));
}

using P = TArticlePersonneExportSCONET;
using E = TArticleEleveExportSCONET;

// A guardian of that number and identifier, with an address in France unless sansAdresse.
TRemplissage Personne(std::uint32_t numero, std::int64_t id, std::string nom, TTraceurAdresses& adresses,
                      bool sansAdresse = false) {
  // The values are copied because the routine runs later, during the export, when the arguments
  // are gone. The tracer alone is taken by reference.
  return [=, &adresses](TArticleExportSCONET& a) {
    // This is the number that the errors report, not the private identifier set next.
    a.SetNumeroArticleTableQo(numero);
    a.SetIdentifiant(P::Id_Prv_Per, id);
    a.SetTexte(P::Code_Civilite, "1");
    a.SetTexte(P::Nom, nom);
    a.SetTexte(P::Prenom, "Paul");
    // Leaving the address out is what makes a guardian unfit to be a student's first one.
    if (!sansAdresse) {
      auto* adresse = Creer<TAdresseExportSconet>("75001", &adresses, "100", "PARIS");
      // The second argument is the line's rank, counted from 1: this becomes LIGNE1_ADRESSE.
      adresse->SetLigne("12 rue de la Paix", 1);
      a.SetObjetChamp(P::Adresse, adresse);
    }
    a.SetBooleenSconet(P::Communication_Adresse, true);
    a.SetTexte(P::Code_Situation, "1");
    a.SetTexte(P::Code_Profession, "33");
    a.SetTexte(P::Tel_Personnel, "0102030405");
    a.SetTexte(P::Tel_Professionnel, "0607080910");
  };
}

// A student's variable values. The tests fill it by position in braces, so the order of the fields
// matters and new ones belong at the end, with a default.
struct TEleveEssai {
  std::uint32_t Numero;
  std::int64_t Id;
  std::string Nom, Prenom;
  // Private identifiers, the first legal guardian first. At least one is needed, since Eleve reads
  // the first without a check; those after the second are ignored.
  std::vector<std::int64_t> Responsables{1};
  std::string CommuneInsee = "75056";
  // Subject codes offered to both the current schooling and last year's; their length decides
  // which one takes them.
  std::vector<std::string> Options{};
  std::string LigneAdresse{};
  bool Sortant = false;
};

TRemplissage Eleve(TEleveEssai e, TTraceurAdresses& adresses) {
  // The student is copied into the routine, which outlives the temporary given by the test.
  return [e, &adresses](TArticleExportSCONET& a) {
    a.SetNumeroArticleTableQo(e.Numero);
    a.SetIdentifiant(E::ID_Prv_Ele, e.Id);
    a.SetTexte(E::Nom, e.Nom);
    a.SetTexte(E::Prenom, e.Prenom);
    a.SetTexte(E::Code_Pays_Nat, "100");
    a.SetDate(E::Date_Naiss, platform::EncoderDate(1995, 2, 1));
    a.SetTexte(E::Code_Sexe, "2");
    a.SetTexte(E::Code_Pays, "100");
    a.SetTexte(E::Code_Commune_Insee_Naiss, e.CommuneInsee);
    // An address abroad: the postal code is empty and the town is written as COMMUNE_ETRANGERE.
    if (!e.LigneAdresse.empty()) {
      auto* adresse = Creer<TAdresseExportSconet>("", &adresses, "216", "Bruxelles");
      adresse->SetLigne(e.LigneAdresse, 1);
      a.SetObjetChamp(E::Adresse, adresse);
    }
    a.SetTexte(E::Tel_Portable, "0611223344");
    a.SetBooleenSconet(E::Adhesion_Transport, false);
    a.SetTexte(E::Code_Regime, "2");
    if (e.Sortant) a.SetObjetChamp(E::Sortant, Creer<TSortantExportSconet>("1", platform::EncoderDate(2009, 2, 1)));
    a.SetBooleenSconet(E::Doublement, false);
    // The constructor takes the first guardian; its link is then set at rank 1.
    auto* responsables = Creer<TResponsablesEleveExportSconet>(e.Responsables[0]);
    responsables->SetLienParente("1", 1);
    // The second guardian is added before its link is set, as rank 2 doesn't exist until then.
    if (e.Responsables.size() > 1) {
      responsables->Ajouter(e.Responsables[1]);
      responsables->SetLienParente("2", 2);
    }
    a.SetObjetChamp(E::Responsables_Eleve, responsables);
    auto* scolarite = Creer<TScolariteActiveExportSconet>("10110001110", platform::EncoderDate(2008, 9, 2), "ST", "3A");
    auto* anDernier = Creer<TEtablissementAnDernierExportSconet>("0");
    for (const std::string& o : e.Options) {
      // The current schooling takes codes of 6 characters and throws on others. The exception is
      // caught here and turned into an error on the record, so the rest of the student is still
      // filled: "06110" is reported, yet the student is exported.
      try {
        scolarite->AjouterOption(o, "O");
      } catch (const TExceptionExportXML&) {
        a.AjouterErreur(Creer<TErreurExportXML>("TArticleEleveExportSCONET", static_cast<std::int32_t>(e.Numero),
                                                codesexport::OptionScolariteActive, "Option Scolarité active"));
      }
      // Last year's block refuses codes of 6 characters, so they are held back: "030201" goes to
      // the current schooling alone, "06110" to last year's alone.
      if (o.size() <= 5) anDernier->AjouterOptionAnDernier(o);
    }
    a.SetObjetChamp(E::Scolarite_Active, scolarite);
    a.SetObjetChamp(E::Etablissement_An_Dernier, anDernier);
  };
}

// The start of the expected file. The version, school code, year and date come from CreerBase; the
// sending number is not set there and comes out as 0.
const std::string EnTete =
    "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n"
    "<IMPORT_ELEVES VERSION=\"1.1\">\n"
    "    <PARAMETRES>\n"
    "        <UAJ>1234567A</UAJ>\n"
    "        <ANNEE_SCOLAIRE>2008</ANNEE_SCOLAIRE>\n"
    "        <DATE_IMPORT>14/03/2009</DATE_IMPORT>\n"
    "        <NUM_ENVOI>0</NUM_ENVOI>\n"
    "        <LOGICIEL>ZOK</LOGICIEL>\n"
    "    </PARAMETRES>\n"
    "    <DONNEES>\n";

// The expected block of a guardian made by Personne with an address; the identifier and the name
// vary. The name has to be given in the file's encoding, iso-8859-1, not in UTF-8. The two counts
// of children are written as 0 though no routine sets them.
std::string PersonneXml(const std::string& id, const std::string& nom) {
  return "            <PERSONNE>\n"
         "                <ID_PRV_PER>" + id + "</ID_PRV_PER>\n"
         "                <CODE_CIVILITE>1</CODE_CIVILITE>\n"
         "                <NOM>" + nom + "</NOM>\n"
         "                <PRENOM>Paul</PRENOM>\n"
         "                <ADRESSE>\n"
         "                    <LIGNE1_ADRESSE>12 rue de la Paix</LIGNE1_ADRESSE>\n"
         "                    <CODE_POSTAL>75001</CODE_POSTAL>\n"
         "                    <LL_POSTAL>PARIS</LL_POSTAL>\n"
         "                    <CODE_PAYS>100</CODE_PAYS>\n"
         "                </ADRESSE>\n"
         "                <COMMUNICATION_ADRESSE>1</COMMUNICATION_ADRESSE>\n"
         "                <CODE_SITUATION>1</CODE_SITUATION>\n"
         "                <CODE_PROFESSION>33</CODE_PROFESSION>\n"
         "                <TEL_PERSONNEL>0102030405</TEL_PERSONNEL>\n"
         "                <TEL_PROFESSIONNEL>0607080910</TEL_PROFESSIONNEL>\n"
         "                <ENFANT_A_CHARGE>0</ENFANT_A_CHARGE>\n"
         "                <ENFANT_A_CHARGE_2ND_DEGRE>0</ENFANT_A_CHARGE_2ND_DEGRE>\n"
         "            </PERSONNE>\n";
}

// Covers the order of the records, the change of encoding, the cutting of a long address line and
// the refusal of one student, by comparing the whole text.
TEST(ArticlesExportSconet, LeFichierOctetParOctet) {
  TPossede<TGestionnaireSconetEssai> g(Creer<TGestionnaireSconetEssai>());
  auto& ad = g->Adresses;
  // Given in the order 7, 3, 9 on purpose: the file must list them as 3, 7, 9.
  g->Personnes = {Personne(20, 7, "Dupont", ad), Personne(21, 3, "L\xC3\xA9" "vy", ad),
                  Personne(22, 9, "Seul", ad)};
  // Zoé has two guardians, a leaving date and an address line of 40 characters; Anne keeps the
  // defaults; Luc has a town code that is too short. Anne must come out before Zoé although she is
  // given second.
  g->Eleves = {
      Eleve({30, 12, "Dupont", "Zo\xC3\xA9", {7, 3}, "75056", {"030201", "06110"},
             "1234567890123456789012345678901234567890", true},
            ad),
      Eleve({31, 13, "Dupont", "Anne", {3}}, ad),
      Eleve({32, 14, "Martin", "Luc", {9}, "7505"}, ad),  // born in France, town code of 4
  };
  // Refused records don't make the export fail: the result is still null and their errors are read
  // from Vues.
  ASSERT_EQ(g->Executer(), nullptr);
  // Student 30 has an error on one option and is still exported. Student 32 has two for the same
  // field: the setter refuses "7505" and leaves the field empty, then the check finds a required
  // value missing.
  const std::vector<TErreurVueSconet> erreurs{
      {"TArticleEleveExportSCONET", 30, codesexport::OptionScolariteActive},  // "06110" is 5 characters
      {"TArticleEleveExportSCONET", 32, E::Code_Commune_Insee_Naiss},         // refused by the setter
      {"TArticleEleveExportSCONET", 32, E::Code_Commune_Insee_Naiss},         // then missing
  };
  EXPECT_EQ(g->Vues, erreurs);
  // Anne and Zoé alone, in the order of their first names, as their surname is the same. Zoé's
  // address line is cut from 40 to 32 characters, and her two option codes are split between the
  // two blocks. A student without options gets empty elements, not missing ones.
  const std::string eleves =
      "        <ELEVES>\n"
      "            <ELEVE>\n"
      "                <ID_PRV_ELE>13</ID_PRV_ELE>\n"
      "                <NOM>Dupont</NOM>\n"
      "                <PRENOM>Anne</PRENOM>\n"
      "                <CODE_PAYS_NAT>100</CODE_PAYS_NAT>\n"
      "                <DATE_NAISS>1995-02-01</DATE_NAISS>\n"
      "                <CODE_SEXE>2</CODE_SEXE>\n"
      "                <CODE_PAYS>100</CODE_PAYS>\n"
      "                <CODE_COMMUNE_INSEE_NAISS>75056</CODE_COMMUNE_INSEE_NAISS>\n"
      "                <TEL_PORTABLE>0611223344</TEL_PORTABLE>\n"
      "                <ADHESION_TRANSPORT>0</ADHESION_TRANSPORT>\n"
      "                <CODE_REGIME>2</CODE_REGIME>\n"
      "                <DOUBLEMENT>0</DOUBLEMENT>\n"
      "                <RESPONSABLES_ELEVE>\n"
      "                    <LEGAL1>\n"
      "                        <ID_PRV_PER>3</ID_PRV_PER>\n"
      "                        <CODE_PARENTE>1</CODE_PARENTE>\n"
      "                    </LEGAL1>\n"
      "                </RESPONSABLES_ELEVE>\n"
      "                <SCOLARITE_ACTIVE>\n"
      "                    <CODE_MEF>10110001110</CODE_MEF>\n"
      "                    <CODE_DIVISION>3A</CODE_DIVISION>\n"
      "                    <CODE_STATUT>ST</CODE_STATUT>\n"
      "                    <DATE_DEB_SCO>2008-09-02</DATE_DEB_SCO>\n"
      "                    <OPTIONS/>\n"
      "                </SCOLARITE_ACTIVE>\n"
      "                <ETABLISSEMENT_AN_DERNIER>\n"
      "                    <CODE_PROVENANCE>0</CODE_PROVENANCE>\n"
      "                    <OPTIONS_AN_DERNIER/>\n"
      "                </ETABLISSEMENT_AN_DERNIER>\n"
      "            </ELEVE>\n"
      "            <ELEVE>\n"
      "                <ID_PRV_ELE>12</ID_PRV_ELE>\n"
      "                <NOM>Dupont</NOM>\n"
      "                <PRENOM>Zo\xE9</PRENOM>\n"
      "                <CODE_PAYS_NAT>100</CODE_PAYS_NAT>\n"
      "                <DATE_NAISS>1995-02-01</DATE_NAISS>\n"
      "                <CODE_SEXE>2</CODE_SEXE>\n"
      "                <CODE_PAYS>100</CODE_PAYS>\n"
      "                <CODE_COMMUNE_INSEE_NAISS>75056</CODE_COMMUNE_INSEE_NAISS>\n"
      "                <ADRESSE>\n"
      "                    <LIGNE1_ADRESSE>12345678901234567890123456789012</LIGNE1_ADRESSE>\n"
      "                    <COMMUNE_ETRANGERE>Bruxelles</COMMUNE_ETRANGERE>\n"
      "                    <CODE_PAYS>216</CODE_PAYS>\n"
      "                </ADRESSE>\n"
      "                <TEL_PORTABLE>0611223344</TEL_PORTABLE>\n"
      "                <ADHESION_TRANSPORT>0</ADHESION_TRANSPORT>\n"
      "                <CODE_REGIME>2</CODE_REGIME>\n"
      "                <CODE_MOTIF_SORTIE>1</CODE_MOTIF_SORTIE>\n"
      "                <DATE_SORTIE>2009-02-01</DATE_SORTIE>\n"
      "                <DOUBLEMENT>0</DOUBLEMENT>\n"
      "                <RESPONSABLES_ELEVE>\n"
      "                    <LEGAL1>\n"
      "                        <ID_PRV_PER>7</ID_PRV_PER>\n"
      "                        <CODE_PARENTE>1</CODE_PARENTE>\n"
      "                    </LEGAL1>\n"
      "                    <LEGAL2>\n"
      "                        <ID_PRV_PER>3</ID_PRV_PER>\n"
      "                        <CODE_PARENTE>2</CODE_PARENTE>\n"
      "                    </LEGAL2>\n"
      "                </RESPONSABLES_ELEVE>\n"
      "                <SCOLARITE_ACTIVE>\n"
      "                    <CODE_MEF>10110001110</CODE_MEF>\n"
      "                    <CODE_DIVISION>3A</CODE_DIVISION>\n"
      "                    <CODE_STATUT>ST</CODE_STATUT>\n"
      "                    <DATE_DEB_SCO>2008-09-02</DATE_DEB_SCO>\n"
      "                    <OPTIONS>\n"
      "                        <OPTION>\n"
      "                            <CODE_MATIERE>030201</CODE_MATIERE>\n"
      "                            <CODE_MODALITE_ELECT>O</CODE_MODALITE_ELECT>\n"
      "                        </OPTION>\n"
      "                    </OPTIONS>\n"
      "                </SCOLARITE_ACTIVE>\n"
      "                <ETABLISSEMENT_AN_DERNIER>\n"
      "                    <CODE_PROVENANCE>0</CODE_PROVENANCE>\n"
      "                    <OPTIONS_AN_DERNIER>\n"
      "                        <CODE_MATIERE>06110</CODE_MATIERE>\n"
      "                    </OPTIONS_AN_DERNIER>\n"
      "                </ETABLISSEMENT_AN_DERNIER>\n"
      "            </ELEVE>\n"
      "        </ELEVES>\n"
      "    </DONNEES>\n"
      "</IMPORT_ELEVES>\n";
  // The guardians in the order of their identifiers; "é" as the byte 0xE9.
  EXPECT_EQ(g->GetFormatter()->Texte(), EnTete + "        <PERSONNES>\n" + PersonneXml("3", "L\xE9vy") +
                                            PersonneXml("7", "Dupont") + PersonneXml("9", "Seul") +
                                            "        </PERSONNES>\n" + eleves);
  ValiderSchemaEleves(*g->GetFormatter());
  auto* base = dynamic_cast<TBaseExportElevesSCONET*>(g->GetBase());
  // Each guardian counts the exported students that point to it.
  const std::int32_t index = base->GetPersonnes()->NumeroIndex(P::NomIndexIdentifiant);
  std::vector<std::uint32_t> comptes;
  for (std::int32_t rang = 1; auto* p = base->GetPersonnes()->ArticleSelonIndex(index, rang); ++rang)
    comptes.push_back(p->GetCardinal(P::_NbreElevesValideACharge));
  // In the order of the identifiers: guardian 3 has Zoé and Anne, guardian 7 has Zoé, and guardian
  // 9 has none, since Luc was refused.
  EXPECT_EQ(comptes, (std::vector<std::uint32_t>{2, 1, 0}));
}

TEST(ArticlesExportSconet, UnResponsableSansAdresseRefuseLEleveSeulementEnPremier) {
  TPossede<TGestionnaireSconetEssai> g(Creer<TGestionnaireSconetEssai>());
  auto& ad = g->Adresses;
  // Guardian 2 is the one without an address.
  g->Personnes = {Personne(20, 1, "Avec", ad), Personne(21, 2, "Sans", ad, true)};
  // The first two students have the same guardians in opposite orders, so that the rank of the one
  // without an address is the sole cause of the refusal. The third points to a guardian that
  // doesn't exist.
  g->Eleves = {Eleve({30, 10, "Premier", "A", {2, 1}}, ad), Eleve({31, 11, "Second", "B", {1, 2}}, ad),
               Eleve({32, 12, "Inconnu", "C", {5}}, ad)};
  ASSERT_EQ(g->Executer(), nullptr);
  // The guardian without an address is reported once, though two students point to it. Student 31,
  // who has it in second place, has no error.
  const std::vector<TErreurVueSconet> erreurs{
      {"TArticlePersonneExportSCONET", 21, codesexport::AdresseResponsableManquante},
      {"TArticleEleveExportSCONET", 30, codesexport::ResponsableRefuse},
      {"TArticleEleveExportSCONET", 32, E::Responsables_Eleve},  // no such guardian
  };
  EXPECT_EQ(g->Vues, erreurs);
  ValiderSchemaEleves(*g->GetFormatter());
  auto* base = dynamic_cast<TBaseExportElevesSCONET*>(g->GetBase());
  // One student is left of three.
  ASSERT_EQ(base->GetEleves()->GetNombre(), 1);
  const std::int32_t index = base->GetEleves()->NumeroIndex(E::NomIndexNomPrenomDate);
  EXPECT_EQ(base->GetEleves()->ArticleSelonIndex(index, 1)->GetString(E::Nom), "Second");
}

// Builds n letters of two bytes each in UTF-8: 25 of them take 50 bytes, which tells a limit in
// characters from one in bytes.
std::string EAigus(int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += "\xC3\xA9";
  return r;
}

TEST(ArticlesExportSconet, LesRefusDesValeursDesRecords) {
  // Each case gives a field, a text and whether the setter must refuse it. The limits are tried
  // just past their edge, such as 26 letters for a name that may have 25.
  const struct {
    std::int32_t champ;
    std::string texte;
    bool refuse;
  } cas[] = {
      {P::Code_Civilite, "12", true},  {P::Code_Civilite, "2", false}, {P::Nom, std::string(26, 'a'), true},
      {P::Nom, EAigus(25), false},  // characters, not bytes: 25 "é" pass
      {P::Nom, EAigus(26), true},
      {P::Code_Profession, "123", true}, {P::Tel_Portable, std::string(16, '0'), true},
  };
  // A record outside any table, enough to try the setters without running an export.
  TPossede<TArticle> a(TArticle::CreerArticleTransitoire(P::ClasseStatique(), nullptr, MaxInt));
  auto& personne = dynamic_cast<TArticlePersonneExportSCONET&>(*a);
  for (const auto& c : cas) {
    // Errors add up on the record, so they are cleared to judge each case alone.
    personne.LibererErreurs();
    // The field is emptied as well: the name is tried several times, and the 25 letters accepted
    // before would otherwise still be there when 26 are refused.
    personne.SetString(c.champ, "");
    personne.SetTexte(c.champ, c.texte);
    EXPECT_EQ(personne.Erreurs() != nullptr, c.refuse) << c.champ << " " << c.texte;
    // A refused text isn't cut to fit: the field stays empty.
    EXPECT_EQ(personne.GetString(c.champ).empty(), c.refuse) << c.champ;
  }
  personne.LibererErreurs();
  // Both identifiers are out of range, one too large and one negative, and each leaves its own
  // error: 2 in all.
  personne.SetIdentifiant(P::Id_Prv_Per, 100000);
  personne.SetIdentifiant(P::Id_Prv_Per, -1);
  ASSERT_NE(personne.Erreurs(), nullptr);
  EXPECT_EQ(personne.Erreurs()->ErreursDuNiveau(0)->size(), 2u);
  EXPECT_EQ(personne.ValeurTexte(P::Communication_Adresse), "");  // never set: not written
  personne.SetBooleenSconet(P::Communication_Adresse, false);
  // False is a value and is written "0", unlike the field never set above.
  EXPECT_EQ(personne.ValeurTexte(P::Communication_Adresse), "0");
  personne.LibererErreurs();
  // The owning pointer gives the record up and Liberer disposes of it, so personne must not be
  // used after this line.
  a.release()->Liberer();
}

template <class Ex, class F>
std::string Message(F f) {
  // Gives the text of the expected exception, or "accepté" when nothing is thrown. An exception of
  // another type isn't caught here and fails the test, so the type is checked along with the
  // message.
  try {
    f();
  } catch (const Ex& e) {
    return e.what();
  }
  return "accepté";
}

TEST(ArticlesExportSconet, LesRefusDesBlocs) {
  TTraceurAdresses traceur;
  using A = ExceptionAdresseExportSconet;
  // The checks are made by the constructor, so trying to create the block is enough. A country
  // code of 4 characters is refused.
  EXPECT_EQ(Message<A>([&] { Creer<TAdresseExportSconet>("75001", &traceur, "1000", "Paris"); }),
            "Code pays incorrect : 1000");
  EXPECT_EQ(Message<A>([&] { Creer<TAdresseExportSconet>("7500", &traceur, "100", "Paris"); }),
            "Code postal de mauvaise taille : 7500");
  EXPECT_EQ(Message<A>([&] { Creer<TAdresseExportSconet>("75001", &traceur, "100", ""); }), "Erreur de format : ");
  // The same short postal code that is refused for country 100 passes for 216.
  EXPECT_EQ(Message<A>([&] { Creer<TAdresseExportSconet>("7500", &traceur, "216", "Bruxelles"); }), "accepté");
  // Four constructions were tried and one accepted: the refused ones leave nothing in the tracer.
  EXPECT_EQ(traceur.Nombre(), 1u);

  using R = ExceptionResponsablesEleveExportSconet;
  TPossede<TResponsablesEleveExportSconet> r(Creer<TResponsablesEleveExportSconet>(1));
  // Refused for its format, and not counted: the next guardian still finds a free place.
  EXPECT_EQ(Message<R>([&] { r->Ajouter(100000); }), "Format Identifiant privé incorrect : 100000");
  r->Ajouter(2);
  // The first guardian came with the constructor and the second from Ajouter, so this third one is
  // over the limit.
  EXPECT_EQ(Message<R>([&] { r->Ajouter(3); }), "Nombre max de responsables  atteint : 2");
  EXPECT_EQ(Message<R>([&] { r->SetLienParente("10", 1); }), "Erreur de format Code Parente: 10");
  // The identifiers held are 1 and 2; 0 must not be taken for one of them.
  EXPECT_FALSE(r->APourLien(0));

  using S = ExceptionScolariteCommunExportSconet;
  const double jour = platform::EncoderDate(2008, 9, 2);
  // 10 characters are refused where the 11 of the following cases pass.
  EXPECT_EQ(Message<S>([&] { TScolariteActiveExportSconet("1011000111", jour, "ST", "3A"); }),
            "Erreur de format : 1011000111");
  // The edge of the division code: 5 characters pass, 6 are refused.
  EXPECT_EQ(Message<S>([&] { TScolariteActiveExportSconet("10110001110", jour, "ST", "3EMEA"); }), "accepté");
  EXPECT_EQ(Message<S>([&] { TScolariteActiveExportSconet("10110001110", jour, "ST", "3EMEAB"); }),
            "Erreur de format : 3EMEAB");
  EXPECT_EQ(Message<S>([&] { TScolariteActiveExportSconet("10110001110", jour, "STA", "3A"); }),
            "Erreur de format : STA");
  // A date whose whole part is 0 is refused.
  EXPECT_EQ(Message<S>([&] { TScolariteActiveExportSconet("10110001110", 0.5, "ST", "3A"); }),
            "Date incorrecte : 0.5");
  TScolariteActiveExportSconet s("10110001110", jour, "ST", "3A");
  // The current schooling refuses the 5 characters that last year's block accepts.
  EXPECT_EQ(Message<S>([&] { s.AjouterOption("06110", "O"); }), "Format Code_Matiere incorrect : 06110");
  EXPECT_EQ(Message<S>([&] { s.AjouterOption("061100", "OF"); }), "Format Code_Modalite_Elect incorrect : OF");
  // The two refused options above took no place: 12 more still fit, and the 13th is refused.
  for (int i = 0; i < 12; ++i) s.AjouterOption("061100", "F");
  EXPECT_EQ(Message<S>([&] { s.AjouterOption("061100", "F"); }), "Nombre max d'options atteint : 12");
  TEtablissementAnDernierExportSconet d("0");
  // The division's refusal has the same exception type as the current schooling's, while the two
  // refusals below have the type of last year's block.
  EXPECT_EQ(Message<S>([&] { d.SetCodeDivision("123456789"); }), "Erreur de format : 123456789");
  // The opposite of the current schooling: here the code of 6 characters is refused.
  EXPECT_EQ(Message<ExceptionEtablissementAnDernierExportSconet>([&] { d.AjouterOptionAnDernier("061100"); }),
            "Format Code_Matiere incorrect : 061100");
  EXPECT_EQ(Message<ExceptionEtablissementAnDernierExportSconet>([&] { TEtablissementAnDernierExportSconet(""); }),
            "Erreur de format : ");

  using O = ExceptionSortantExportSconet;
  EXPECT_EQ(Message<O>([&] { TSortantExportSconet("123", jour); }), "Code motif sortie incorrect : 123");
  // The reason "12" has an accepted length, so the refusal comes from the date alone.
  EXPECT_EQ(Message<O>([&] { TSortantExportSconet("12", 0); }), "Date sortie incorrecte : 0");
}

}  // namespace
}  // namespace brevanor
