// Council session times (one start and one end per session and step, the older layout's time
// as a text, the check that deletes the times of a session gone) and profession-situation links
// (both ends existing and not the empty one, the profession checked first, one link per pair).
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "core/objects/Version.h"
#include "core/services/Qo.h"
#include "model/OutilsFusion.h"
#include "model/OutilsOrdres.h"
#include "model/OutilsPersonnes.h"
#include "model/administration/ListesLibellees.h"
#include "model/establishment/HorairesSession.h"
#include "model/establishment/RelationsProfessionSituation.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"

namespace brevanor::test {

class HorairesSessionEssai : public BasePersonnesEssai {
 protected:
  std::uint32_t Session() { return SessionConseilEssai(46000); }
};

// The time of a stored text, and the time shown.
TEST(HorairesSessionTexte, TextsReadAsTimes) {
  struct TCas {
    const char* Texte;
    double Horaire;
  } cas[] = {{"8:30", 8.5 / 24}, {"8", 8.0 / 24}, {" 8 : 05 ", (8 * 60 + 5) / 1440.0}, {"23:59", 1439 / 1440.0},
             {"25:00", 0},       {"ab", 0},       {"", 0},                             {"8:x", 0},
             {"12:", 0.5},       {"8:60", 0}};
  for (const TCas& c : cas) EXPECT_NEAR(HoraireDeTexte(c.Texte), c.Horaire, 1e-12) << c.Texte;
  EXPECT_NEAR(HoraireDeTexte("8h30", 'h'), 8.5 / 24, 1e-12);
  EXPECT_EQ(TexteHoraire(8.5 / 24), "08:30");
  EXPECT_EQ(TexteHoraire(45000 + 17.25 / 24, 'h'), "17h15");
  EXPECT_EQ(TexteHoraire(0), "");
}

// A version-12 base holds the time as a text: its reader converts it.
TEST_F(HorairesSessionEssai, AVersion12RecordReadsItsTimeText) {
  const std::uint32_t session = Session();
  const TFormeAncienne* forme = FormePourEntete(GenreHoraireSession, TVersionLogiciel::Nouvelle("ZOK", 12, 5, 0, 0));
  ASSERT_NE(forme, nullptr);
  EXPECT_EQ(FormePourEntete(GenreHoraireSession, TVersionLogiciel::Nouvelle("ZOK", 13, 0, 0, 0)), nullptr);
  EXPECT_EQ(ClassePourEntete(GenreHoraireSession, TVersionLogiciel::Nouvelle("ZOK", 12, 5, 0, 0)),
            "TNetHoraireSessionAvant1300");
  std::uint32_t ident = 0;
  ASSERT_TRUE(TableDuGenre(base, "SESSIONCONSEIL")->IdentDeNumero(session, ident));
  for (const auto& [texte, attendu] : std::vector<std::pair<std::string, double>>{
           {"8:30", 8.5 / 24}, {"8", 8.0 / 24}, {"25:00", 0}, {"ab", 0}}) {
    std::uint8_t reseau[20] = {};
    reseau[0] = 7;
    std::memcpy(reseau + 4, &ident, 4);
    reseau[8] = 2;
    reseau[12] = HoraireFinPlage;
    reseau[13] = static_cast<std::uint8_t>(texte.size());
    std::memcpy(reseau + 14, texte.data(), texte.size());
    TypeHoraireSession h;
    std::string echec;
    ASSERT_TRUE(ConvertirVersMemoireDepuis(GenreHoraireSession, *forme, base, reseau, &h, &echec)) << echec;
    EXPECT_NEAR(h.Horaire, attendu, 1e-12) << texte;
    EXPECT_EQ(h.Session, session);
    EXPECT_EQ(h.PlaceDansJour, 2u);
    EXPECT_EQ(h.PositionPlage, HoraireFinPlage);
    EXPECT_EQ(h.HoraireTexte.Longueur, 0);
  }
}

// One start and one end per step (37 for a second end); a missing session 58; the times of a
// session gone stay until the check deletes them; the stored record reads back.
TEST_F(HorairesSessionEssai, OneStartAndOneEndPerStep) {
  const std::uint32_t session = Session();
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerHoraireSession(base, session, 1, HoraireDebutPlage, 8.0 / 24, &r)) << Codes(r);
  const std::uint32_t debut = NumeroCourantTable(TableHoraireSession(base));
  ASSERT_TRUE(CreerHoraireSession(base, session, 1, HoraireFinPlage, 9.0 / 24, &r)) << Codes(r);
  const std::uint32_t fin = NumeroCourantTable(TableHoraireSession(base));
  EXPECT_EQ(CodesApresAppel(CreerHoraireSession(base, session, 1, HoraireFinPlage, 10.0 / 24, &r), r),
            (TTroisCodes{ModuleHoraireSession, 37, fin}));
  EXPECT_EQ(CodesApresAppel(CreerHoraireSession(base, 999, 1, HoraireFinPlage, 0, &r), r),
            (TTroisCodes{ModuleHoraireSession, 58, 999}));
  EXPECT_EQ(HorairesDeSession(base, session), (std::vector<std::uint32_t>{debut, fin}));
  EXPECT_TRUE(ModifierHoraireHoraireSession(base, debut, 0, &r)) << Codes(r);
  EXPECT_EQ(TexteHoraire(LireHoraireSession(base, debut).Horaire), "");
  EXPECT_EQ(DecrireArticle(TableHoraireSession(base), fin, ~0ull << 3),
            "HoraireSession : SessionConseil = " + std::to_string(session) +
                "; PlaceDansJour = 1; PositionPlage = H_Fin; Horaire = '09:00';");
  const TGenreTable* const horaires[] = {&GenreHoraireSession};
  const std::vector<std::uint8_t> avant = InstantaneGenres(base, true, horaires);
  Rouvrir();
  EXPECT_EQ(InstantaneGenres(base, true, horaires), avant);

  // The current session's time at a step and end; none at a step without entry.
  ASSERT_TRUE(TableDuGenre(base, "SESSIONCONSEIL")->AllerA(session));
  EXPECT_EQ(HoraireSessionCourante(base, 1, HoraireFinPlage), "09:00");
  EXPECT_EQ(HoraireSessionCourante(base, 1, HoraireDebutPlage), "");  // its time is 0
  EXPECT_EQ(HoraireSessionCourante(base, 2, HoraireFinPlage), "");

  EXPECT_EQ(ExisteSessionConseil(base, session), true);
  ASSERT_EQ(TableDuGenre(base, "SESSIONCONSEIL")->Detruire(session), nullptr);
  EXPECT_EQ(HoraireSessionCourante(base, 1, HoraireFinPlage), "");
  EXPECT_EQ(ExisteSessionConseil(base, session), false);
  EXPECT_EQ(TableHoraireSession(base)->NombreArticles(), 2u);
  const std::string erreurs = Verifier(TableHoraireSession(base), false);
  EXPECT_NE(erreurs.find("NumeroSession incorrect pour le HoraireSession "), std::string::npos) << erreurs;
  const std::string corrections = Verifier(TableHoraireSession(base), true);
  EXPECT_NE(corrections.find("Suppression du HoraireSession"), std::string::npos) << corrections;
  EXPECT_EQ(TableHoraireSession(base)->NombreArticles(), 0u);
}

// A base that does not hold the council sessions' table (the meetings subsystem declares it).
class HorairesSansSessionsEssai : public BaseGenresEssai {
 protected:
  struct TSessionsConnues : ISessionsConseil {
    std::set<std::uint32_t> Numeros;
    bool ExisteSession(std::uint32_t session) override { return Numeros.count(session) != 0; }
  };
  void SetUp() override {
    EnregistrerGenresEssai();
    for (const TDeclarationGenreTable& d : RegistreGenresTables().Declarations())
      if (d.Nom != "SESSIONCONSEIL") {
        ASSERT_TRUE(sansSessions.Ajouter(d));
      }
    registre = &sansSessions;
    BaseGenresEssai::SetUp();
    ASSERT_EQ(TableDuGenre(base, "SESSIONCONSEIL"), nullptr);
  }
  void TearDown() override {
    InstallerSessionsConseil(contexte, 0, nullptr);
    BaseGenresEssai::TearDown();
  }
  std::uint32_t Creer(std::uint32_t session, std::uint8_t position = HoraireDebutPlage) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerHoraireSession(base, session, 0, position, 8.0 / 24, &r)) << Codes(r);
    return NumeroCourantTable(TableHoraireSession(base));
  }
  static std::string VerifierHoraires(TNetBase* base, bool corriger) {
    TypeOptionsVerification options = OptionVerification(OV_AvecMessage);
    if (corriger) options |= OptionVerification(OV_AvecCorrection);
    auto o = CreerPossede<TOptionsVerification>(OV_Globale, options, false);
    TErreur* e = TableHoraireSession(base)->Verifier(o.get());
    const std::string texte = e != nullptr ? e->Message() : "";
    Liberer(e);
    return texte;
  }
  TRegistreGenresTables sansSessions;
  TSessionsConnues connues;
};

// Without the table nor an interface, nothing is known of the sessions: the times are created and
// kept with their session number, stored and read back as it is, and the check leaves them.
// Once an interface is installed, it decides: a session it does not know refuses a creation (58)
// and the check deletes the times of such a session only.
TEST_F(HorairesSansSessionsEssai, TheInstalledSessionsDecideAndNothingIsRefusedWithoutThem) {
  EXPECT_EQ(ExisteSessionConseil(base, 5), std::nullopt);
  const std::uint32_t a = Creer(5), b = Creer(7), c = Creer(7, HoraireFinPlage);
  ASSERT_NE(a, 0u);
  TResultatParCode* r = nullptr;
  EXPECT_EQ(CodesApresAppel(CreerHoraireSession(base, 5, 0, HoraireDebutPlage, 0, &r), r),
            (TTroisCodes{ModuleHoraireSession, 37, a}));
  EXPECT_EQ(VerifierHoraires(base, true), "");
  Rouvrir();
  EXPECT_EQ(LireHoraireSession(base, a).Session, 5u);
  EXPECT_EQ(LireHoraireSession(base, c).Session, 7u);
  EXPECT_EQ(HorairesDeSession(base, 7), (std::vector<std::uint32_t>{b, c}));

  connues.Numeros = {5, 6};
  InstallerSessionsConseil(contexte, 0, &connues);
  EXPECT_EQ(CodesApresAppel(CreerHoraireSession(base, 8, 0, HoraireDebutPlage, 0, &r), r),
            (TTroisCodes{ModuleHoraireSession, 58, 8}));
  EXPECT_EQ(CodesApresAppel(CreerHoraireSession(base, 8, 0, HoraireDebutPlage, 0, &r, 1), r),
            (TTroisCodes{ModuleHoraireSession, 58, 8}));
  EXPECT_NE(Creer(6), 0u);
  EXPECT_TRUE(ModifierHoraireHoraireSession(base, b, 9.0 / 24, &r)) << Codes(r);
  const std::string erreurs = VerifierHoraires(base, false);
  EXPECT_NE(erreurs.find("NumeroSession incorrect pour le HoraireSession "), std::string::npos) << erreurs;
  const std::string corrections = VerifierHoraires(base, true);
  EXPECT_NE(corrections.find("Suppression du HoraireSession"), std::string::npos) << corrections;
  EXPECT_TRUE(TableHoraireSession(base)->Existe(a));
  EXPECT_FALSE(TableHoraireSession(base)->Existe(b));
  EXPECT_FALSE(TableHoraireSession(base)->Existe(c));
  EXPECT_EQ(TableHoraireSession(base)->NombreArticles(), 2u);
}

class RelationsProfessionSituationEssai : public BasePersonnesEssai {
 protected:
  void SetUp() override {
    BasePersonnesEssai::SetUp();
    TResultatParCode* r = nullptr;
    for (const TGenreTable* g : {&GenreProfession, &GenreSituation})
      ASSERT_TRUE(TListeLibellee::CreerParDefaut(*g, base, &r)) << Codes(r);
  }
  std::uint32_t Article(const TGenreTable& genre, const std::string& libelle) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(TListeLibellee::Creer(genre, base, libelle, &r)) << Codes(r);
    return NumeroCourantTable(TableDuGenre(base, genre.Nom));
  }
  TTroisCodes Lier(std::uint32_t profession, std::uint32_t situation) {
    TResultatParCode* r = nullptr;
    return CodesApresAppel(CreerRelationProfessionSituation(base, profession, situation, &r), r);
  }
};

// Both ends must exist and not be the empty one, the profession first; one link per pair; a
// situation may have several professions; the check deletes a link whose end went.
TEST_F(RelationsProfessionSituationEssai, BothEndsAreCheckedAndAPairIsLinkedOnce) {
  const std::uint32_t boulanger = Article(GenreProfession, "Boulanger"), medecin = Article(GenreProfession, "Médecin");
  const std::uint32_t emploi = Article(GenreSituation, "Occupe un emploi");
  constexpr std::uint32_t M = ModuleRelationProfessionSituation;
  EXPECT_EQ(Lier(999, 998), (TTroisCodes{M, 67, 999}));
  EXPECT_EQ(Lier(0, emploi), (TTroisCodes{M, 67, 0}));
  EXPECT_EQ(Lier(boulanger, 998), (TTroisCodes{M, 66, 998}));
  EXPECT_EQ(Lier(boulanger, 0), (TTroisCodes{M, 66, 0}));
  EXPECT_EQ(Lier(boulanger, emploi), TTroisCodes{});
  const std::uint32_t lien = NumeroCourantTable(TableRelationProfessionSituation(base));
  EXPECT_EQ(Lier(boulanger, emploi), (TTroisCodes{M, 37, lien}));
  EXPECT_EQ(Lier(medecin, emploi), TTroisCodes{});
  EXPECT_TRUE(ExisteRelationProfessionSituation(base, medecin, emploi));
  EXPECT_FALSE(ExisteRelationProfessionSituation(base, boulanger, 998));
  EXPECT_EQ(DecrireArticle(TableRelationProfessionSituation(base), lien, ~0ull << 3),
            "RelationProfessionSituation : Profession = " + std::to_string(boulanger) +
                "; Situation = " + std::to_string(emploi) + ";");
  const TGenreTable* const liens[] = {&GenreRelationProfessionSituation};
  const std::vector<std::uint8_t> avant = InstantaneGenres(base, true, liens);
  Rouvrir();
  EXPECT_EQ(InstantaneGenres(base, true, liens), avant);

  ASSERT_EQ(TableDuGenre(base, "PROFESSION")->Detruire(boulanger), nullptr);
  const std::string corrections = Verifier(TableRelationProfessionSituation(base), true);
  EXPECT_NE(corrections.find("NumeroProfession incorrect pour le RelationProfessionSituation "), std::string::npos)
      << corrections;
  EXPECT_NE(corrections.find("Suppression du RelationProfessionSituation"), std::string::npos) << corrections;
  EXPECT_FALSE(TableRelationProfessionSituation(base)->Existe(lien));
  EXPECT_EQ(TableRelationProfessionSituation(base)->NombreArticles(), 1u);
}

}  // namespace brevanor::test
