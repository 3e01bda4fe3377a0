// Council convocations: a participant once to a council (37 at creation, 4 on a change), the
// participant's existence (57 at creation, 11 on a change, a participant 0 or a genre of 5 or
// more included), the change of participant on one convocation and on an array, the checks that
// delete what names nothing, the convocations still to come, and the stored record.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "core/objects/Version.h"
#include "core/services/Qo.h"
#include "model/OutilsOrdres.h"
#include "model/OutilsPersonnes.h"
#include "model/councils/ConseilsDeClasse.h"
#include "model/OutilsVerification.h"
#include "model/councils/ConvocationsConseil.h"
#include "model/councils/ParticipantsConseil.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "netbase/NetQo.h"

namespace brevanor::test {
namespace {

TTroisCodes RefusConvocation(std::uint32_t code, std::uint32_t element) {
  return {ModuleConvocationConseil, code, element};
}

class ConvocationsConseilEssai : public BasePersonnesEssai {
 protected:
  void SetUp() override {
    BasePersonnesEssai::SetUp();
    ASSERT_EQ(GenreParNom(GenreConvocationConseil.Nom), &GenreConvocationConseil) << DefautDeclaration(GenreConvocationConseil);
    ASSERT_NE(TConvocationConseil::Table(base), nullptr);
    contexte.DefinirHorloge([] { return 46000.5; });
    conseil = ConseilEssai(SessionConseilEssai(47000));
    autreConseil = ConseilEssai(SessionConseilEssai(47001));
    eleve = Eleve("Delegue");
    responsable = Responsable("Parent");
  }
  TTroisCodes Convoquer(std::uint32_t c, std::uint8_t genre, std::uint32_t participant, std::uint32_t* cree = nullptr) {
    TResultatParCode* r = nullptr;
    return CodesApresAppel(CreerConvocationConseil(base, c, genre, participant, &r, 0, cree), r);
  }
  std::uint32_t Convocation(std::uint32_t c, std::uint8_t genre, std::uint32_t participant) {
    std::uint32_t n = 0;
    EXPECT_EQ(Convoquer(c, genre, participant, &n), TTroisCodes{});
    return n;
  }
  TTroisCodes Changer(std::uint32_t n, std::uint8_t genre, std::uint32_t participant) {
    TResultatParCode* r = nullptr;
    return CodesApresAppel(ModifierRessourceConvoqueeConvocationConseil(base, n, genre, participant, &r), r);
  }
  TypeConvocationConseil Lue(std::uint32_t n) {
    TypeConvocationConseil a;
    EXPECT_TRUE(TConvocationConseil::LireArticle(base, n, a));
    return a;
  }
  std::uint32_t conseil = 0, autreConseil = 0, eleve = 0, responsable = 0;
};

// A participant is convoked once to a council, to any number of councils; one that does not
// exist for its genre, or of a genre of 5 or more, is refused 57; a council that does not
// exist 56.
TEST_F(ConvocationsConseilEssai, CreationChecks) {
  const std::uint32_t a = Convocation(conseil, GPC_Eleve, eleve);
  EXPECT_EQ(Convoquer(conseil, GPC_Eleve, eleve), RefusConvocation(37, a));
  const std::uint32_t b = Convocation(autreConseil, GPC_Eleve, eleve);
  (void)Convocation(conseil, GPC_ParentDEleve, responsable);
  EXPECT_EQ(TConvocationConseil::ChercherParticipant(base, GPC_Eleve, eleve, autreConseil), b);
  EXPECT_EQ(TConvocationConseil::DeParticipant(base, GPC_Eleve, eleve), (std::vector<std::uint32_t>{a, b}));
  EXPECT_EQ(TConvocationConseil::DeConseil(base, conseil).size(), 2u);
  EXPECT_EQ(TConvocationConseil::GetLibelleGenre(base, a), TParticipantConseil::LibelleGenre(GPC_Eleve));

  EXPECT_EQ(Convoquer(conseil, GPC_Eleve, eleve + 100), RefusConvocation(57, eleve + 100));
  EXPECT_EQ(Convoquer(conseil, GPC_Eleve, 0), RefusConvocation(57, 0));
  EXPECT_EQ(Convoquer(conseil, 6, eleve), RefusConvocation(57, eleve));
  EXPECT_EQ(Convoquer(conseil + 100, GPC_Eleve, eleve), RefusConvocation(56, conseil + 100));
  EXPECT_EQ(TConvocationConseil::Table(base)->NombreArticles(), 3u);
}

// A change of participant: 0, a genre of 5 or more or a participant that does not exist is
// refused 11 and nothing is written; a participant already convoked to the council 4; the array
// order hands both values to each convocation.
TEST_F(ConvocationsConseilEssai, ChangeOfParticipant) {
  const std::uint32_t a = Convocation(conseil, GPC_Eleve, eleve);
  const std::uint32_t b = Convocation(conseil, GPC_ParentDEleve, responsable);
  struct Cas {
    std::uint8_t Genre;
    std::uint32_t Participant;
  };
  for (const Cas& c : {Cas{GPC_Eleve, 0}, Cas{5, eleve}, Cas{200, eleve}, Cas{GPC_Eleve, eleve + 100}}) {
    SCOPED_TRACE(static_cast<int>(c.Genre));
    EXPECT_EQ(Changer(b, c.Genre, c.Participant), RefusConvocation(11, c.Participant));
    EXPECT_EQ(Lue(b).RessourceConvoquee, responsable);
  }
  EXPECT_EQ(Changer(b, GPC_Eleve, eleve), RefusConvocation(4, b));
  EXPECT_EQ(Lue(b).GenreConvoque, GPC_ParentDEleve);

  const std::uint32_t autre = Eleve("Autre");
  ASSERT_EQ(Changer(b, GPC_Eleve, autre), TTroisCodes{});
  EXPECT_EQ(Lue(b).GenreConvoque, GPC_Eleve);
  EXPECT_EQ(Lue(b).RessourceConvoquee, autre);

  const std::uint32_t c = Convocation(autreConseil, GPC_Eleve, eleve);
  TResultatParCode* r = nullptr;
  ASSERT_EQ(CodesApresAppel(
                ModifierRessourceConvoqueeTableauConvocationsConseil(base, {a, c}, GPC_ParentDEleve, responsable, &r), r),
            TTroisCodes{});
  for (std::uint32_t n : {a, c}) {
    EXPECT_EQ(Lue(n).GenreConvoque, GPC_ParentDEleve);
    EXPECT_EQ(Lue(n).RessourceConvoquee, responsable);
  }
}

// A convocation whose genre is 5 or more, or whose participant does not exist, fails its check
// and is deleted by the correction.
TEST_F(ConvocationsConseilEssai, ChecksDeleteWhatNamesNothing) {
  const std::uint32_t bonne = Convocation(conseil, GPC_Eleve, eleve);
  TypeConvocationConseil m;
  m.ConseilDeClasse = conseil;
  m.GenreConvoque = 7;
  m.RessourceConvoquee = eleve;
  const std::uint32_t genre = Ajouter(GenreConvocationConseil, &m);
  m.GenreConvoque = GPC_Autre;
  m.RessourceConvoquee = 999;
  const std::uint32_t personne = Ajouter(GenreConvocationConseil, &m);
  TNetGenre* t = TConvocationConseil::Table(base);
  const std::string texte = VerifierTableGenre(t, false);
  EXPECT_NE(texte.find("GenreConvoque incorrect pour le ConvocationConseil"), std::string::npos) << texte;
  EXPECT_NE(texte.find("ParticipantConseil incorrect pour le ConvocationConseil"), std::string::npos) << texte;
  (void)VerifierTableGenre(t, true);
  EXPECT_TRUE(t->Existe(bonne));
  EXPECT_FALSE(t->Existe(genre));
  EXPECT_FALSE(t->Existe(personne));
  EXPECT_EQ(VerifierTableGenre(t, false), "");
}

// The convocations still to come leave out those of sessions whose last day has passed; a
// session ending today is not over.
TEST_F(ConvocationsConseilEssai, ConvocationsStillToCome) {
  const std::uint32_t passe = ConseilEssai(SessionConseilEssai(45999));
  const std::uint32_t aujourdhui = ConseilEssai(SessionConseilEssai(46000));
  (void)Convocation(passe, GPC_Eleve, eleve);
  const std::uint32_t b = Convocation(aujourdhui, GPC_Eleve, eleve);
  const std::uint32_t c = Convocation(conseil, GPC_Eleve, eleve);
  (void)Convocation(conseil, GPC_ParentDEleve, responsable);
  EXPECT_EQ(TConvocationConseil::ConvocationsEnCours(base, GPC_Eleve, eleve), (std::vector<std::uint32_t>{b, c}));
}

// The stored record: the council's and the participant's idents; read back as numbers.
TEST_F(ConvocationsConseilEssai, StoredRecord) {
  const std::uint32_t a = Convocation(conseil, GPC_ParentDEleve, responsable);
  const TypeConvocationConseil ecrite = Lue(a);
  std::array<std::uint8_t, 16> reseau{};
  ASSERT_TRUE(ConvertirVersReseau(GenreConvocationConseil, base, &ecrite, reseau.data()));
  std::uint32_t identConseil = 0, identParticipant = 0;
  std::memcpy(&identConseil, reseau.data() + 4, 4);
  std::memcpy(&identParticipant, reseau.data() + 12, 4);
  EXPECT_EQ(identConseil, TNetQo::IdentDeNumeroDe(TConseilDeClasse::Table(base), conseil));
  EXPECT_EQ(reseau[8], GPC_ParentDEleve);
  EXPECT_EQ(identParticipant, TParticipantConseil::GetIdent(base, GPC_ParentDEleve, responsable));
  TypeConvocationConseil relue;
  ASSERT_TRUE(ConvertirVersMemoire(GenreConvocationConseil, base, reseau.data(), &relue));
  EXPECT_EQ(relue.ConseilDeClasse, conseil);
  EXPECT_EQ(relue.RessourceConvoquee, responsable);
  // A guardian's ident that names nobody is refused with its genre's text.
  const std::uint32_t inconnu = 987654;
  std::memcpy(reseau.data() + 12, &inconnu, 4);
  std::string echec;
  EXPECT_FALSE(ConvertirVersMemoire(GenreConvocationConseil, base, reseau.data(), &relue, &echec));
  EXPECT_EQ(echec, "Responsable référencé inexistant");

  // Before 14 a guardian's ident names a former parent delegate: it is not taken for a guardian.
  const TVersionLogiciel v13 = TVersionLogiciel::Nouvelle("ZOK", 13, 0, 0, 0);
  EXPECT_EQ(ClassePourEntete(GenreConvocationConseil, v13), "TNetConvocationConseilAvant140001");
  const TFormeAncienne* forme = FormePourEntete(GenreConvocationConseil, v13);
  ASSERT_NE(forme, nullptr);
  std::memcpy(reseau.data() + 12, &identParticipant, 4);
  EXPECT_FALSE(ConvertirVersMemoireDepuis(GenreConvocationConseil, *forme, base, reseau.data(), &relue, &echec));
  EXPECT_EQ(echec, "Parent eleve référencé inexistant");
  ASSERT_TRUE(ConvertirVersMemoire(GenreConvocationConseil, base, reseau.data(), &relue));
  EXPECT_EQ(relue.RessourceConvoquee, responsable);
}

// Every participant's first name is read from its own kind's field: a guardian keeps his in
// "Prenoms", the others in "Prenom".
TEST_F(ConvocationsConseilEssai, FirstNamesAreReadFromEachKindsField) {
  const std::uint32_t eleveNomme = Eleve("Martin", "Lucie");
  const std::uint32_t responsableNomme = Responsable("Durand", "Anne Marie");
  const std::uint32_t professeur = Professeur("Blanc", "Paul");
  const struct {
    std::uint8_t Genre;
    std::uint32_t Numero;
    const char* Prenom;
  } cas[] = {{GPC_Eleve, eleveNomme, "Lucie"}, {GPC_ParentDEleve, responsableNomme, "Anne Marie"},
             {GPC_Professeur, professeur, "Paul"}, {GPC_ParentDEleve, 987654, ""}};
  for (const auto& c : cas)
    EXPECT_EQ(TParticipantConseil::GetPrenom(base, c.Genre, c.Numero), c.Prenom) << int(c.Genre) << " " << c.Numero;
}

}  // namespace
}  // namespace brevanor::test
