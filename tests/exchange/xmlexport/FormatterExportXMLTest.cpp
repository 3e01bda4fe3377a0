// The export writer: the file's bytes, the current node's rules, the nested objects written
// through the export mode, the refused reading back and the save.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/services/Resultat.h"
#include "exchange/xmlexport/ErreursExportXML.h"
#include "exchange/xmlexport/FormatterExportXML.h"

namespace brevanor {
namespace {

// An address that writes its two lines and, when given, its town as a nested object.
class TAdresseEssai : public TObjetExportableXML {
  BV_CLASSE(TAdresseEssai)

 public:
  std::string Ligne1, Ligne2;
  TAdresseEssai* Commune = nullptr;
  void ExporterXML(IFormatter* formatter) override {
    IFormatterExportXML& f = FormatterExportXML(formatter);
    const platform::TElementXml moi = f.GetNoeudCourant();
    f.AjouterNoeud("LIGNE1", Ligne1);
    f.AjouterNoeud("LIGNE2", Ligne2);
    if (Commune != nullptr) {
      f.SetNoeudCourant(f.AjouterNoeud("COMMUNE", ""));
      formatter->EcrireObjet(Commune, &TFSExportXML::ClasseStatique());
      f.SetNoeudCourant(moi);
    }
    f.AjouterNoeud("FIN", "x");
  }
};
BV_DEFINIR_CLASSE(TAdresseEssai, TObjetExportableXML)

std::string LireFichier(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

TEST(FormatterExportXML, EcritLaDeclarationLIndentationDeQuatreEspacesEtLISO88591) {
  TPossede<TFormatterExportXML> f(Creer<TFormatterExportXML>());
  f->CreerRacine("PREMIERE");
  const platform::TElementXml racine = f->CreerRacine("IMPORT_ELEVES");
  f->DefinirAttribut("VERSION", "1.1");
  f->SetNoeudCourant(f->AjouterNoeud("ELEVE", ""));
  f->AjouterNoeud("NOM", "Dupré");
  f->AjouterNoeud("PRENOM", "Œdipe €");
  f->AjouterNoeud("VIDE", "");
  f->AjouterNoeud("ECHAPPE", "a<b&c");
  f->SetNoeudCourant(racine);
  f->AjouterNoeud("SUITE", "1");
  EXPECT_EQ(f->Texte(),
            "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n"
            "<IMPORT_ELEVES VERSION=\"1.1\">\n"
            "    <ELEVE>\n"
            "        <NOM>Dupr\xE9</NOM>\n"
            "        <PRENOM>&#338;dipe &#8364;</PRENOM>\n"
            "        <VIDE/>\n"
            "        <ECHAPPE>a&lt;b&amp;c</ECHAPPE>\n"
            "    </ELEVE>\n"
            "    <SUITE>1</SUITE>\n"
            "</IMPORT_ELEVES>\n");
}

TEST(FormatterExportXML, SansNoeudCourantNiElementNiAttribut) {
  TPossede<TFormatterExportXML> f(Creer<TFormatterExportXML>());
  for (int cas = 0; cas < 2; ++cas) {
    try {
      if (cas == 0) f->AjouterNoeud("A", "x");
      else f->DefinirAttribut("A", "x");
      ADD_FAILURE() << cas;
    } catch (const ExceptionFormatterExportXML& e) {
      EXPECT_STREQ(e.what(), "Noeud courant inexistant");
    }
  }
  EXPECT_TRUE(f->GetNoeudCourant().EstNul());
}

TEST(FormatterExportXML, UnObjetImbriqueSEcritParLeModeEtLAppelantReprendSonNoeud) {
  TPossede<TFormatterExportXML> f(Creer<TFormatterExportXML>());
  TPossede<TAdresseEssai> commune(Creer<TAdresseEssai>());
  commune->Ligne1 = "Lyon";
  TPossede<TAdresseEssai> adresse(Creer<TAdresseEssai>());
  adresse->Ligne1 = "1 rue";
  adresse->Commune = commune.get();
  const platform::TElementXml racine = f->CreerRacine("R");
  f->SetNoeudCourant(f->AjouterNoeud("ADRESSE", ""));
  f->EcrireObjet(adresse.get(), &TFSExportXML::ClasseStatique());
  f->SetNoeudCourant(racine);
  f->AjouterNoeud("APRES", "");
  // Writing without a mode writes nothing into the document.
  adresse->Ecrire(f.get(), nullptr);
  EXPECT_EQ(f->Texte(),
            "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n"
            "<R>\n"
            "    <ADRESSE>\n"
            "        <LIGNE1>1 rue</LIGNE1>\n"
            "        <LIGNE2/>\n"
            "        <COMMUNE>\n"
            "            <LIGNE1>Lyon</LIGNE1>\n"
            "            <LIGNE2/>\n"
            "            <FIN>x</FIN>\n"
            "        </COMMUNE>\n"
            "        <FIN>x</FIN>\n"
            "    </ADRESSE>\n"
            "    <APRES/>\n"
            "</R>\n");
}

TEST(FormatterExportXML, UnObjetDExportNeSeRelitPasDansLeModeDExport) {
  TPossede<TFormatterExportXML> f(Creer<TFormatterExportXML>());
  TPossede<TAdresseEssai> adresse(Creer<TAdresseEssai>());
  try {
    adresse->Lire(f.get(), &TFSExportXML::ClasseStatique());
    ADD_FAILURE();
  } catch (const ExceptionObjetExportableXML& e) {
    EXPECT_EQ(std::string(e.what()), "Désérialisation au format TFSExportXML non prévue");
  }
  adresse->Lire(f.get(), nullptr);
}

TEST(FormatterExportXML, SauvegardeLeDocumentOuNommeLeFichierEtLaRaison) {
  const std::filesystem::path dossier =
      std::filesystem::temp_directory_path() / ("export-xml-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dossier);
  TPossede<TFormatterExportXML> f(Creer<TFormatterExportXML>());
  f->CreerRacine("R");
  f->AjouterNoeud("N", "é");
  f->SetNomFichier((dossier / "sortie.xml").string());
  EXPECT_EQ(f->Sauvegarder(), nullptr);
  EXPECT_EQ(LireFichier(dossier / "sortie.xml"), f->Texte());

  const std::string absent = (dossier / "absent" / "sortie.xml").string();
  f->SetNomFichier(absent);
  TPossede<TErreurStatut> erreur(f->Sauvegarder());
  ASSERT_NE(erreur, nullptr);
  EXPECT_EQ(erreur->GetStatut(), 4);
  EXPECT_EQ(erreur->Message(), absent + ": No such file or directory");
  EXPECT_FALSE(f->GetNoeudCourant().EstNul());  // the document stays in memory
  std::filesystem::remove_all(dossier);
}

}  // namespace
}  // namespace brevanor
