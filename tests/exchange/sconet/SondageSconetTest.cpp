// The probe of a SCONET file: its root, its school code and its export date, read only as far
// as its kind needs, whatever follows; a file cut short or not XML gives what came before.
#include <gtest/gtest.h>

#include "exchange/sconet/BaseSconet.h"
#include "exchange/sconet/OutilsSconet.h"
#include "platform/Dates.h"

namespace brevanor::essai {
namespace {

const double Export = platform::EncoderDate(2025, 9, 12);

// The PARAMETRES block of a file of the root and the school code given.
std::string Entete(const std::string& racine, const std::string& uaj = "0999901X") {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + racine + ">\n  <PARAMETRES>\n    <UAJ>" + uaj +
         "</UAJ>\n    <DATE_EXPORT>12/09/2025</DATE_EXPORT>\n  </PARAMETRES>\n  <DONNEES>\n";
}

class SondageSconet : public EssaiDbXML {
 protected:
  void SetUp() override {
    EssaiDbXML::SetUp();
    for (TClasse::Acces f : FichiersSconet()) {
      std::unique_ptr<TFichierXML> fichier(dynamic_cast<TFichierXML*>(f().CreerVierge()));
      fichier->Construire();
      fichier->ApresConstruction();
      fichiers.push_back(std::move(fichier));
    }
  }
  TInfosFichierSconet Sonder(const std::string& chemin, TLecteurSax lecteur = nullptr) {
    TInfosFichierSconet infos;
    std::string erreur;
    EXPECT_TRUE(TBaseDbXMLSconet::TrouverInfos(chemin, fichiers, std::move(lecteur), erreur, infos));
    EXPECT_EQ(erreur, "");
    return infos;
  }
  TInfosFichierSconet SonderTexte(const std::string& texte) { return Sonder(Fichier("sonde.xml", texte)); }

  std::vector<std::unique_ptr<TFichierXML>> fichiers;
};

void Attendre(const TInfosFichierSconet& infos, const std::string& racine, const std::string& uaj, double date,
              bool adresses) {
  EXPECT_EQ(infos.Racine, racine);
  EXPECT_EQ(infos.UAJ, uaj);
  EXPECT_EQ(infos.DateExport, date);
  EXPECT_EQ(infos.AvecAdresses, adresses);
}

TEST_F(SondageSconet, EachFileOfTheSchoolTellsItsKindSchoolAndExportDate) {
  for (const auto& [racine, nom] : FichiersEcoleSconet()) {
    SCOPED_TRACE(nom);
    // Only the guardians are looked through for an address.
    Attendre(Sonder((DossierFichiersSconet() / nom).string()), racine, "0999901X", Export,
             racine == "BEE_RESPONSABLES");
  }
}

TEST_F(SondageSconet, TheProbeStopsAsSoonAsTheKindIsKnown) {
  // What follows the export date is never read: another school code, bytes that are no XML.
  const std::string suite = "    <UAJ>0999977Z</UAJ>\n\x01\xFF<<&&< garbage";
  Attendre(SonderTexte(Entete("BEE_ELEVES") + suite), "BEE_ELEVES", "0999901X", Export, false);
  // A guardians file is read as far as its first address.
  const std::string adresse = "    <ADRESSES>\n      <ADRESSE ADRESSE_ID=\"1\">\n        <CODE_POSTAL>69990</CODE_POSTAL>\n";
  Attendre(SonderTexte(Entete("BEE_RESPONSABLES") + adresse + suite), "BEE_RESPONSABLES", "0999901X", Export, true);
  // A root of no file kind stops at once: nothing of its content is taken.
  Attendre(SonderTexte(Entete("BEE_AUTRE") + suite), "BEE_AUTRE", "", 0, false);
  // The root is matched exactly.
  Attendre(SonderTexte(Entete("bee_eleves") + suite), "bee_eleves", "", 0, false);
}

TEST_F(SondageSconet, AGuardiansFileWithoutAddressIsReadToItsEnd) {
  const std::string personnes = "    <PERSONNES><PERSONNE PERSONNE_ID=\"1\"><ADRESSE_ID>3</ADRESSE_ID></PERSONNE></PERSONNES>\n";
  Attendre(SonderTexte(Entete("BEE_RESPONSABLES") + personnes + "  </DONNEES>\n</BEE_RESPONSABLES>\n"),
           "BEE_RESPONSABLES", "0999901X", Export, false);
  // An address with no text before its first field is not seen.
  Attendre(SonderTexte(Entete("BEE_RESPONSABLES") +
                       "<ADRESSES><ADRESSE><CODE_POSTAL>69990</CODE_POSTAL></ADRESSE></ADRESSES></DONNEES></BEE_RESPONSABLES>"),
           "BEE_RESPONSABLES", "0999901X", Export, false);
  // An address of a students file does not count.
  Attendre(SonderTexte(Entete("BEE_ELEVES").substr(0, Entete("BEE_ELEVES").find("<DATE_EXPORT>")) +
                       "<ADRESSE> x</ADRESSE><DATE_EXPORT>12/09/2025</DATE_EXPORT>"),
           "BEE_ELEVES", "0999901X", Export, false);
}

TEST_F(SondageSconet, AFileCutShortOrNotXMLGivesWhatCameBefore) {
  const std::string entete = Entete("BEE_NOMENCLATURES");
  Attendre(SonderTexte(entete.substr(0, entete.find("<DATE_EXPORT>") + 15)), "BEE_NOMENCLATURES", "0999901X", 0,
           false);
  Attendre(SonderTexte(entete.substr(0, entete.find("<UAJ>") + 3)), "BEE_NOMENCLATURES", "", 0, false);
  Attendre(SonderTexte(entete.substr(0, 40)), "", "", 0, false);
  Attendre(SonderTexte(std::string()), "", "", 0, false);
  Attendre(SonderTexte("BEE_ELEVES 0999901X"), "", "", 0, false);
  Attendre(Sonder((Dossier / "absent.xml").string()), "", "", 0, false);
  // An unreadable date reads as none.
  std::string date = Entete("BEE_COMMUN");
  date.replace(date.find("12/09/2025"), 10, "2025-09-12");
  Attendre(SonderTexte(date), "BEE_COMMUN", "0999901X", 0, false);
}

TEST_F(SondageSconet, TheReaderGivenServesAndKeepsNoHandler) {
  TLecteurSax lecteur = platform::CreerLecteurSaxXml();
  Attendre(Sonder(Fichier("sonde.xml", Entete("BEE_STRUCTURES")), lecteur), "BEE_STRUCTURES", "0999901X", Export, false);
  EXPECT_EQ(lecteur->getContentHandler(), nullptr);
  EXPECT_EQ(lecteur->getErrorHandler(), nullptr);
}

TEST(SondageSconetSansLecteur, WithoutAReaderTheProbeFails) {
  // The SAX vendors are not registered.
  TInfosFichierSconet infos;
  infos.Racine = "avant";
  std::string erreur;
  EXPECT_FALSE(TBaseDbXMLSconet::TrouverInfos("/nulle/part.xml", {}, nullptr, erreur, infos));
  EXPECT_EQ(erreur, "MSXML n'est pas installé");
  EXPECT_EQ(infos.Racine, "");
}

}  // namespace
}  // namespace brevanor::essai
