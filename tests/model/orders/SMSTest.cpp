// SMS types and sent SMS: the example type of an empty table, labels unique per recipient kind
// whatever their case, category 2 kept; the recipients checked by their kind, the state unknown
// until the gateway reports it and carried as one signed byte, the update from the gateway's
// list bounded and dated by the identifiers, the deletions of a type and of a teacher, the
// checks, and both stored layouts read back.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "model/OutilsFusion.h"
#include "model/OutilsOrdres.h"
#include "model/OutilsPersonnes.h"
#include "model/OutilsRequetes.h"
#include "model/courses/ProceduresProfesseur.h"
#include "model/courses/ProfesseursCascades.h"
#include "model/establishment/SMSEnvoyes.h"
#include "model/establishment/SMSTypes.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "platform/Dates.h"

namespace brevanor::test {

class SMSEssai : public BasePersonnesEssai {
 protected:
  std::uint32_t Type(std::uint8_t genre, const std::string& libelle) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerSMSType(base, genre, 5, libelle, &r)) << Codes(r);
    Liberer(r);
    return NumeroCourantTable(TableSMSType(base));
  }
  TTroisCodes Envoyer(const std::string& id, std::uint8_t genre, std::uint32_t destinataire, std::uint32_t type = 0,
                      std::uint8_t mode = 0) {
    TResultatParCode* r = nullptr;
    return CodesApresAppel(CreerSMS(base, id, genre, destinataire, type, "0601020304", "Bonjour", 46000.5, &r, mode), r);
  }
  std::uint32_t Envoye(const std::string& id, std::uint8_t genre, std::uint32_t destinataire, std::uint32_t type = 0) {
    EXPECT_EQ(Envoyer(id, genre, destinataire, type), TTroisCodes{});
    return ChercherSMSParPNSMID(base, id) ? NumeroCourantTable(TableSMS(base)) : 0;
  }
};

// The example type of an empty table: for teachers, category 2, its text the tag between
// guillemets, a line break and the translated text; a table holding a type gets none.
TEST_F(SMSEssai, AnEmptyTableGetsTheTeachersExampleTypeOnce) {
  for (std::uint32_t n : NumerosSelonIndex(TableSMSType(base), 0)) ASSERT_TRUE(TableSMSType(base)->Detruire(n) == nullptr);
  TResultatParCode* r = nullptr;
  for (int fois = 0; fois < 2; ++fois) EXPECT_TRUE(CreerSMSTypesParDefaut(base, &r)) << Codes(r);
  ASSERT_EQ(NombreSMSTypes(base), 1u);
  const TypeSMSType t = LireSMSType(base, NumerosSelonIndex(TableSMSType(base), 0).front());
  EXPECT_EQ(t.GenreDestinataire, DestinataireSMSProfesseur);
  EXPECT_EQ(t.Categorie, CategorieSMSTypeDivers);
  EXPECT_EQ(LireTexteCourt(&t.Libelle), "Exemple");
  EXPECT_EQ(LireTexteCourt(&t.Texte),
            "«Civilité et nom du professeur»\r\nCeci est un exemple de SMS envoyé aux professeurs.");
  EXPECT_EQ(t.EstDefaut, 0);
}

// A label is unique for one recipient kind whatever its case (37 with the type found), free for
// another kind; the category given is not kept; labels and texts are cut to their widths.
TEST_F(SMSEssai, LabelsAreUniquePerRecipientKindAndTheCategoryIsAlwaysTwo) {
  const std::uint32_t convocation = Type(DestinataireSMSProfesseur, "Convocation");
  EXPECT_EQ(LireSMSType(base, convocation).Categorie, CategorieSMSTypeDivers);
  TResultatParCode* r = nullptr;
  EXPECT_EQ(CodesApresAppel(CreerSMSType(base, DestinataireSMSProfesseur, 2, "CONVOCATION", &r), r),
            (TTroisCodes{ModuleSMSType, 37, convocation}));
  const std::uint32_t parents = Type(DestinataireSMSResponsable, "CONVOCATION");
  EXPECT_NE(parents, convocation);
  const std::uint32_t long_ = Type(DestinataireSMSEleve, std::string(25, 'x'));
  EXPECT_EQ(LibelleSMSType(base, long_), std::string(20, 'x'));
  EXPECT_TRUE(ModifierTexteSMSType(base, long_, std::string(200, 'y'), &r)) << Codes(r);
  const TypeSMSType lu = LireSMSType(base, long_);
  EXPECT_EQ(LireTexteCourt(&lu.Texte), std::string(160, 'y'));
  EXPECT_TRUE(ModifierEstDefautTableauSMSType(base, {convocation, parents}, true, &r)) << Codes(r);
  EXPECT_EQ(SMSTypesDuGenreEtCategorie(base, DestinataireSMSResponsable, 2), std::vector<std::uint32_t>{parents});
  EXPECT_EQ(DecrireArticle(TableSMSType(base), convocation, ~0ull << 3),
            "SMSType : GenreDestinataire = 'Professeur'; Categorie = 'Divers'; Libelle = 'Convocation'; "
            "Texte = ''; EstDefaut = 'vrai';");
}

// The recipient is checked by its kind, in order after the identifier; a student SMS may have
// no student; a new SMS has no state, and only those without state are listed.
TEST_F(SMSEssai, RecipientsAreCheckedByTheirKindAndNewSMSHaveNoState) {
  const std::uint32_t prof = Professeur("MARTIN", "Anne"), parent = Responsable("DURAND"), eleve = Eleve("LEROY");
  const std::uint32_t type = Type(DestinataireSMSProfesseur, "Rappel");
  struct TCas {
    const char* Id;
    std::uint8_t Genre;
    std::uint32_t Destinataire, Type;
    TTroisCodes Attendu;
  } cas[] = {
      {"A1", DestinataireSMSProfesseur, 0, 0, {ModuleSMS, 12, 0}},
      {"A2", DestinataireSMSProfesseur, 999, 0, {ModuleSMS, 12, 999}},
      {"A3", DestinataireSMSResponsable, 0, 0, {ModuleSMS, 14, 0}},
      {"A4", DestinataireSMSEleve, 999, 0, {ModuleSMS, 15, 999}},
      {"A5", DestinataireSMSProfesseur, prof, 999, {ModuleSMS, 11, 999}},
      {"B1", DestinataireSMSEleve, 0, 0, {}},
      {"B2", DestinataireSMSProfesseur, prof, type, {}},
      {"B3", DestinataireSMSResponsable, parent, 0, {}},
      {"B4", DestinataireSMSEleve, eleve, 0, {}},
      {"b1", DestinataireSMSEleve, eleve, 0, {ModuleSMS, 37, 0}},  // the element: B1's number
  };
  for (const TCas& c : cas) {
    TTroisCodes attendu = c.Attendu;
    if (attendu.CodeSecondaire == 37) attendu.Numero = ChercherSMSParPNSMID(base, "B1") ? NumeroCourantTable(TableSMS(base)) : 0;
    EXPECT_EQ(Envoyer(c.Id, c.Genre, c.Destinataire, c.Type), attendu) << c.Id;
  }
  EXPECT_EQ(TableSMS(base)->NombreArticles(), 4u);
  ASSERT_TRUE(ChercherSMSParPNSMID(base, "b2"));
  const std::uint32_t b2 = NumeroCourantTable(TableSMS(base));
  EXPECT_EQ(LireSMS(base, b2).CodeStatut, -1);
  EXPECT_EQ(LireSMS(base, b2).SMSType, type);
  EXPECT_EQ(SMSDuDestinataire(base, DestinataireSMSProfesseur, prof), std::vector<std::uint32_t>{b2});
  TResultatParCode* r = nullptr;
  EXPECT_TRUE(ModifierEtatSMS(base, b2, 0, "", 0.07, &r)) << Codes(r);
  EXPECT_EQ(PNSMIDSansEtat(base), (std::vector<std::string>{"B1", "B3", "B4"}));
  // The current SMS's fields as texts.
  ASSERT_TRUE(TableSMS(base)->AllerA(b2));
  EXPECT_EQ(DateEnvoiDuSMSCourant(base),
            platform::FormaterDate(platform::ParametresRegionaux()->FormatDateCourte, 46000.5));
  EXPECT_EQ(GenreDestinataireSMSCourant(base), "Professeur");
  EXPECT_EQ(LibelleSMSTypeSMSCourant(base), "Rappel");
  EXPECT_EQ(TelephoneSMSCourant(base), "0601020304");
  EXPECT_EQ(CodeStatutSMSCourant(base), "0");
  EXPECT_EQ(CoutSMSCourant(base), "0.07");
  EXPECT_EQ(TexteSMSCourant(base), "Bonjour");
  ASSERT_TRUE(ChercherSMSParPNSMID(base, "B4"));
  EXPECT_EQ(GenreDestinataireSMSCourant(base), "Eleve");
  EXPECT_EQ(LibelleSMSTypeSMSCourant(base), "");
  EXPECT_EQ(CodeStatutSMSCourant(base), "-1");
  // Checking only creates nothing; an infinite date is the context's now.
  EXPECT_EQ(Envoyer("C1", DestinataireSMSEleve, 0, 0, 1), TTroisCodes{});
  EXPECT_FALSE(ChercherSMSParPNSMID(base, "C1"));
  contexte.DefinirHorloge([] { return 45000.25; });
  ASSERT_TRUE(CreerSMS(base, "C2", DestinataireSMSEleve, 0, 0, "", "", std::numeric_limits<double>::infinity(), &r))
      << Codes(r);
  EXPECT_EQ(LireSMS(base, NumeroCourantTable(TableSMS(base))).DateEnvoi, 45000.25);
}

// The status code travels as one signed byte: -1 comes back -1; a code beyond a signed byte is
// refused (145, 4, the SMS) and the state stays.
TEST_F(SMSEssai, TheStatusCodeIsOneSignedByte) {
  const std::uint32_t s = Envoye("S1", DestinataireSMSEleve, 0);
  TPossede<TOrdreDBReseauModal> ordre(OrdreGenreDeBase(GenreSMS, base, "TOrdreModifierEtatSMS", 0, s));
  ordre->SetEntier(0, -1);
  ordre->SetChaine(1, "Erreur réseau");
  ordre->SetReel(2, 0.5);
  const std::vector<std::uint8_t> octets = OctetsRequete(contexte, ordre.get());
  bool toutLu = false;
  TPossede<TOrdreDBReseauModal> lu = RelireRequete(contexte, "TOrdreModifierEtatSMS", octets, &toutLu);
  EXPECT_TRUE(toutLu);
  EXPECT_EQ(lu->GetEntier(0), -1);
  EXPECT_EQ(lu->GetChaine(1), "Erreur réseau");
  TResultatParCode* r = nullptr;
  for (std::int32_t code : {-128, 127, 3}) EXPECT_TRUE(ModifierEtatSMS(base, s, code, "x", 1, &r)) << Codes(r);
  for (std::int32_t code : {128, -129, 300})
    EXPECT_EQ(CodesApresAppel(ModifierEtatSMS(base, s, code, "y", 2, &r), r), (TTroisCodes{ModuleSMS, 4, s})) << code;
  const TypeSMS etat = LireSMS(base, s);
  EXPECT_EQ(etat.CodeStatut, 3);
  EXPECT_EQ(LireTexteCourt(&etat.Erreur), "x");
}

// The date of a gateway identifier: year 2000 + yy; 0 unless its first 12 characters are digits
// forming a date and a time.
TEST(DateDuPNSMIDEssai, ReadsTheDateAndTimeOfTheFirstTwelveDigits) {
  const double attendu = platform::EncoderDate(2009, 12, 31) + (23 * 3600 + 59 * 60 + 59) / 86400.0;
  EXPECT_NEAR(DateDuPNSMID("091231235959ABC"), attendu, 1e-9);
  EXPECT_EQ(DateDuPNSMID("000229000000"), platform::EncoderDate(2000, 2, 29));
  for (const char* faux : {"", "0912312359", "09a231235959", "091331000000", "090230000000", "091231240000",
                           "-91231235959"})
    EXPECT_EQ(DateDuPNSMID(faux), 0.0) << faux;
}

// The gateway's list: an unknown identifier makes a student SMS to no student dated by it, then
// every entry gets its state; at most 10000 entries are read, and never beyond those given.
TEST_F(SMSEssai, TheGatewayListCreatesAndUpdatesWithinItsBounds) {
  const std::uint32_t connu = Envoye("100101080000", DestinataireSMSEleve, Eleve("LEROY"));
  std::vector<TEntreePasserelleSMS> entrees{{"091231235959X", "0611", "Texte", 0, "", 0.1},
                                            {"100101080000", "", "", 2, "Echec", 0.2},
                                            {"ZZ", std::string(30, '6'), "", 1, std::string(150, 'e'), 0.3}};
  MettreAJourSMSDepuisPasserelle(base, 99, entrees);
  ASSERT_TRUE(ChercherSMSParPNSMID(base, "091231235959X"));
  const TypeSMS nouveau = LireSMS(base, NumeroCourantTable(TableSMS(base)));
  EXPECT_NEAR(nouveau.DateEnvoi, DateDuPNSMID("091231235959"), 1e-9);
  EXPECT_EQ(nouveau.GenreDestinataire, DestinataireSMSEleve);
  EXPECT_EQ(nouveau.Destinataire, 0u);
  EXPECT_EQ(nouveau.SMSType, 0u);
  EXPECT_EQ(nouveau.CodeStatut, 0);
  EXPECT_EQ(LireSMS(base, connu).CodeStatut, 2);
  ASSERT_TRUE(ChercherSMSParPNSMID(base, "ZZ"));
  const TypeSMS coupe = LireSMS(base, NumeroCourantTable(TableSMS(base)));
  EXPECT_EQ(coupe.DateEnvoi, 0.0);
  EXPECT_EQ(LireTexteCourt(&coupe.Telephone), std::string(20, '6'));
  EXPECT_EQ(LireTexteCourt(&coupe.Erreur), std::string(100, 'e'));

  EXPECT_TRUE(SupprimerSMSDeLaListe(base, 2, entrees));
  EXPECT_EQ(TableSMS(base)->NombreArticles(), 1u);  // "ZZ" was beyond the count

  std::vector<TEntreePasserelleSMS> beaucoup(12000);
  for (std::size_t i = 0; i < beaucoup.size(); ++i) beaucoup[i].PNSMID = "G" + std::to_string(i);
  MettreAJourSMSDepuisPasserelle(base, 12000, beaucoup);
  EXPECT_EQ(TableSMS(base)->NombreArticles(), 1u + 10000u);
  EXPECT_FALSE(ChercherSMSParPNSMID(base, "G10000"));
  MettreAJourSMSDepuisPasserelle(base, -5, beaucoup);
  EXPECT_EQ(TableSMS(base)->NombreArticles(), 1u + 10000u);
}

// Deleting a used type leaves its SMS without type (checking only changes nothing); the SMS
// check then reports nothing.
TEST_F(SMSEssai, DeletingATypeLeavesItsSMSWithoutType) {
  const std::uint32_t type = Type(DestinataireSMSEleve, "Absence");
  const std::uint32_t a = Envoye("A", DestinataireSMSEleve, 0, type), b = Envoye("B", DestinataireSMSEleve, 0, type);
  const std::vector<std::uint8_t> avant = InstantaneGenres(base);
  TResultatParCode* r = nullptr;
  EXPECT_TRUE(SupprimerSMSType(base, type, false, &r, 1)) << Codes(r);
  EXPECT_EQ(InstantaneGenres(base), avant);
  EXPECT_TRUE(SupprimerSMSType(base, type, false, &r)) << Codes(r);
  EXPECT_FALSE(ExisteSMSType(base, type));
  EXPECT_EQ(LireSMS(base, a).SMSType, 0u);
  EXPECT_EQ(LireSMS(base, b).SMSType, 0u);
  EXPECT_EQ(Verifier(TableSMS(base), false), "");
}

// The checks: an SMS naming a type gone gets no type; one naming a teacher gone is deleted.
TEST_F(SMSEssai, ChecksClearAMissingTypeAndDeleteAnSMSOfAMissingTeacher) {
  const std::uint32_t prof = Professeur("MARTIN", "Anne");
  const std::uint32_t type = Type(DestinataireSMSProfesseur, "Rappel");
  const std::uint32_t s = Envoye("P1", DestinataireSMSProfesseur, prof, type);
  ASSERT_EQ(TableSMSType(base)->Detruire(type), nullptr);
  ASSERT_EQ(TAccesProfesseurs::Table(base)->Detruire(prof), nullptr);
  const std::string erreurs = Verifier(TableSMS(base), false);
  EXPECT_NE(erreurs.find("Réferencement SMS Type pour le SMS "), std::string::npos) << erreurs;
  EXPECT_NE(erreurs.find("Réferencement professeur incorrect pour le SMS "), std::string::npos) << erreurs;
  const std::string corrections = Verifier(TableSMS(base), true);
  EXPECT_NE(corrections.find("Suppression du SMS"), std::string::npos) << corrections;
  EXPECT_FALSE(TableSMS(base)->Existe(s));
}

// A teacher's deletion takes his SMS with him; a guardian's SMS stays.
TEST_F(SMSEssai, ATeachersDeletionDeletesHisSMS) {
  InstallerCascadesProfesseurs(contexte, 0, nullptr);
  CablerCascadesProfesseurs(base);
  const std::uint32_t prof = Professeur("MARTIN", "Anne");
  const std::uint32_t sien = Envoye("Q1", DestinataireSMSProfesseur, prof);
  const std::uint32_t autre = SMSA(Responsable("DURAND"), DestinataireSMSResponsable);
  ASSERT_TRUE(TAccesProfesseurs::Table(base)->AllerA(prof));
  TResultatParCode* r = nullptr;
  EXPECT_TRUE(SupprimerProfesseur(base, true, &r)) << Codes(r);
  EXPECT_FALSE(TableSMS(base)->Existe(sien));
  EXPECT_TRUE(TableSMS(base)->Existe(autre));
}

// Both kinds read back from the base file as they were written, references by idents.
TEST_F(SMSEssai, StoredRecordsReadBack) {
  const std::uint32_t prof = Professeur("MARTIN", "Anne");
  const std::uint32_t type = Type(DestinataireSMSProfesseur, "Rappel");
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(ModifierTexteSMSType(base, type, "Bonjour «Nom»", &r)) << Codes(r);
  const std::uint32_t s = Envoye("250102030405", DestinataireSMSProfesseur, prof, type);
  ASSERT_TRUE(ModifierEtatSMS(base, s, -7, "Refusé", 0.125, &r)) << Codes(r);
  const TGenreTable* const genres[] = {&GenreSMSType, &GenreSMS};
  const std::vector<std::uint8_t> avant = InstantaneGenres(base, true, genres);
  Rouvrir();
  EXPECT_EQ(InstantaneGenres(base, true, genres), avant);
}

}  // namespace brevanor::test
