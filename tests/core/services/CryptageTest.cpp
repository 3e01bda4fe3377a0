#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "common/ReglagesTemporaires.h"
#include "core/services/Cryptage.h"
#include "platform/Texte.h"

using namespace brevanor;

namespace {

std::string Hex(std::string_view octets) {
  static const char* chiffres = "0123456789abcdef";
  std::string r;
  for (const char c : octets) {
    const auto o = static_cast<unsigned char>(c);
    r += chiffres[o >> 4];
    r += chiffres[o & 15];
  }
  return r;
}

std::string DepuisHex(std::string_view hex) {
  std::string r;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) r += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
  return r;
}

std::vector<std::uint8_t> Octets(std::string_view s) { return {s.begin(), s.end()}; }

// Every test runs on settings of its own: the built-in seeds and keys unless it writes some.
class Cryptage : public ::testing::Test {
 protected:
  Cryptage() { Recharger(); }
  ~Cryptage() override {
    reglages.reset();
    Recharger();
  }
  static void Recharger() {
    TGraineFibonacci::ChargerGraines();
    TCustomCodage::ChargerCles();
  }
  std::optional<TReglagesTemporaires> reglages{std::in_place};
};

// Forms made by an independent implementation of the scrambler with the built-in seeds;
// forms stored by earlier runs must stay readable.
constexpr const char* FormeMotDePasseElève = "05a06b9e287037fbe72a4d8dbbe78035";  // "Élève1", key "Zk7q"
constexpr const char* FormeLogin =
    "13ba6f9820f118bcf7552a36aebf806796ab40024d5d921aeab35c069eabed1da9c69cd7";  // key "Lq3w"

}  // namespace

TEST_F(Cryptage, StreamAndFormsMatchTheReference) {
  TNombreAleatoire::Semer("");
  std::vector<std::uint16_t> tirages;
  for (int i = 0; i < 4; ++i) tirages.push_back(TNombreAleatoire::Suivant());
  EXPECT_EQ(tirages, (std::vector<std::uint16_t>{0x8b3e, 0x4f9e, 0x19ed, 0x6bfd}));
  EXPECT_EQ(Hex(TEncryption::Crypter("ABCDhello world", 4)), "41424344a5f2c8e0a8a829840d0dbd");
  EXPECT_EQ(TMotDePasse::ClasseStatique().Decoder(DepuisHex(FormeMotDePasseElève)), "Élève1");
  EXPECT_EQ(TLogin::ClasseStatique().Decoder(DepuisHex(FormeLogin)), "jean.dupont@example.fr");
}

TEST_F(Cryptage, SeedsComeFromTheSettings) {
  reglages->EcrireMachine("[Software\\Brevanor\\Cryptage]\nGraine1=1\nGraine2=2\nGraine3=3\nGraine4=4\n");
  Recharger();
  EXPECT_EQ(Hex(TEncryption::Crypter("ABCDhello world", 4)), "414243440f6bcc6f7d9bfd70288b78");
  EXPECT_NE(TMotDePasse::ClasseStatique().Decoder(DepuisHex(FormeMotDePasseElève)), "Élève1");
  auto p = CreerPossede<TMotDePasse>("secret");
  EXPECT_EQ(p->Texte(), "secret");

  // A seed that is no 16-bit number falls back to its built-in value.
  reglages->EcrireMachine("[Software\\Brevanor\\Cryptage]\nGraine1=70000\nGraine3=x\n");
  Recharger();
  EXPECT_EQ(TGraineFibonacci::Graines(), TGraineFibonacci::GrainesParDefaut);
  EXPECT_EQ(TMotDePasse::ClasseStatique().Decoder(DepuisHex(FormeMotDePasseElève)), "Élève1");
}

TEST_F(Cryptage, DefaultKeysComeFromTheSettings) {
  EXPECT_EQ(TCustomCodage::CleParDefaut(), TCustomCodage::CleParDefautIntegree);
  EXPECT_EQ(TLogin::CleParDefaut(), TLogin::CleParDefautIntegree);
  // A key shorter than four characters is refused.
  reglages->EcrireMachine("[Software\\Brevanor\\Cryptage]\nCleCodage=Clé5!\nCleLogin=abc\n");
  Recharger();
  EXPECT_EQ(TCustomCodage::CleParDefaut(), "Clé5!");
  EXPECT_EQ(TLogin::CleParDefaut(), TLogin::CleParDefautIntegree);
  auto p = CreerPossede<TMotDePasse>("mot");
  EXPECT_EQ(p->Texte(), "mot");
}

TEST_F(Cryptage, TextsComeBackAndFormsKeepTheirLength) {
  struct Cas {
    const TClasseCodageMeta* classe;
    std::size_t longueurForme;
  };
  const Cas classes[] = {{&TCustomCodage::ClasseStatique(), 16}, {&TMotDePasse::ClasseStatique(), 16},
                         {&TLogin::ClasseStatique(), 36}};
  const std::string textes[] = {"", "a", "Mot de passe", "élève çà €", "onze carac.", "douze carac.",
                                "0123456789abcdefghijklmnopqrstuv"};
  const std::string cles[] = {"", "ab", "ABCD", "une clé plus longue"};
  for (const Cas& c : classes) {
    const auto n = static_cast<std::size_t>(c.classe->LongueurTexte());
    for (const std::string& t : textes)
      for (const std::string& k : cles) {
        SCOPED_TRACE(std::string(c.classe->Nom()) + " \"" + t + "\" key \"" + k + "\"");
        const std::string forme = c.classe->Coder(t, k);
        EXPECT_EQ(forme.size(), c.longueurForme);
        EXPECT_EQ(c.classe->Decoder(forme), platform::PremiersCaracteres(t, n));
      }
  }
  // A text longer than the form holds is cut; a character outside the code page becomes "?".
  EXPECT_EQ(TMotDePasse::ClasseStatique().Decoder(TMotDePasse::ClasseStatique().Coder("abcdefghijklmnop", "")),
            "abcdefghijkl");
  EXPECT_EQ(CreerPossede<TMotDePasse>("Ĉapeau")->Texte(), "?apeau");
  EXPECT_EQ(TMotDePasse::ClasseStatique().Decoder(""), "");
}

TEST_F(Cryptage, TheSameTextScrambledLaterGivesAnotherForm) {
  const TClasseCodageMeta& c = TMotDePasse::ClasseStatique();
  const std::string premiere = c.Coder("secret", "");
  // The time of scrambling is in the form: wait for the clock to move on, without sleeping.
  std::string seconde = c.Coder("secret", "");
  for (int i = 0; i < 1000 && seconde == premiere; ++i) seconde = c.Coder("secret", "");
  EXPECT_NE(seconde, premiere);
  EXPECT_EQ(seconde.size(), premiere.size());
  EXPECT_EQ(c.Decoder(seconde), "secret");
}

TEST_F(Cryptage, CrypterTwiceGivesTheInputBack) {
  std::string tous;
  for (int i = 0; i < 256; ++i) tous += static_cast<char>(i);
  for (const std::string& t : {std::string(), std::string("AB"), std::string("ABCD"), std::string("ABCDx"), tous}) {
    const std::string une = TEncryption::Crypter(t, 4);
    EXPECT_EQ(une.size(), t.size());
    EXPECT_EQ(une.substr(0, 4), t.substr(0, 4));  // the key stays in clear
    EXPECT_EQ(TEncryption::Crypter(une, 4), t);
  }
  EXPECT_NE(TEncryption::Crypter(tous, 4), tous);
}

TEST_F(Cryptage, EmptyFormsSortFirstAndTextsCompareWithCase) {
  const TClasseCodageMeta& c = TMotDePasse::ClasseStatique();
  const std::string a = c.Coder("a", "");
  EXPECT_EQ(c.ComparerFormes("", a), -1);
  EXPECT_EQ(c.ComparerFormes(a, ""), 1);
  EXPECT_EQ(c.ComparerFormes("", ""), 0);
  EXPECT_EQ(c.ComparerFormes(a, c.Coder("a", "WXYZ")), 0);  // other forms of the same text
  EXPECT_EQ(c.ComparerFormes(a, c.Coder("b", "")), -1);
  EXPECT_NE(c.ComparerFormes(a, c.Coder("A", "")), 0);
  EXPECT_EQ(c.ComparerFormes(c.Coder("é", ""), c.Coder("f", "")), -1);  // locale order, not bytes

  auto x = CreerPossede<TMotDePasse>("zèbre");
  auto y = CreerPossede<TMotDePasse>("abricot");
  IComparable* cx = x->Comme<IComparable>();
  ASSERT_NE(cx, nullptr);
  EXPECT_EQ(cx->ComparerA(y.get(), 0), 1);
  EXPECT_EQ(y->ComparerA(x.get(), 0), -1);
  EXPECT_EQ(y->ComparerA(nullptr, 0), 1);
}

TEST_F(Cryptage, FormsTravelInStreams) {
  for (bool avecTaille : {false, true}) {
    SCOPED_TRACE(avecTaille ? "with size" : "plain");
    TPossede<TCustomFormatter> f(avecTaille ? static_cast<TCustomFormatter*>(Creer<TBinaryFormatterWithSize>())
                                            : Creer<TBinaryFormatter>());
    auto login = CreerPossede<TLogin>("prenom.nom");
    // A blank instance has no form at all.
    TPossede<TObject> vide(TMotDePasse::ClasseStatique().CreerVierge());
    vide->ApresConstruction();
    f->EcrireObjet(login.get());
    f->EcrireObjet(vide.get());
    f->SetPosition(0);
    TPossede<TObject> lu(f->LireObjet());
    TPossede<TObject> luVide(f->LireObjet());
    auto* l = dynamic_cast<TLogin*>(lu.get());
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->GetForme(), login->GetForme());
    EXPECT_EQ(l->Texte(), "prenom.nom");
    auto* v = dynamic_cast<TMotDePasse*>(luVide.get());
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->GetForme(), "");
  }
  // Layout: the length as a cardinal, then the bytes of the form.
  auto f = CreerPossede<TBinaryFormatter>();
  auto p = CreerPossede<TMotDePasse>("x");
  p->Ecrire(f.get(), nullptr);
  const auto& o = static_cast<platform::TFluxMemoire*>(f->GetFlux())->Octets();
  ASSERT_EQ(o.size(), 4u + 16u);
  EXPECT_EQ(std::vector<std::uint8_t>(o.begin(), o.begin() + 4), (std::vector<std::uint8_t>{16, 0, 0, 0}));
  EXPECT_EQ(std::string(o.begin() + 4, o.end()), p->GetForme());
}

TEST_F(Cryptage, AStoredLengthBeyondTheStreamIsRefused) {
  auto f = CreerPossede<TBinaryFormatter>();
  f->EcrireCardinal(0xFFFFFFF0u);
  f->EcrireCardinal(0);
  f->SetPosition(0);
  auto p = CreerPossede<TMotDePasse>();
  EXPECT_THROW(p->Lire(f.get(), nullptr), platform::EErreurFlux);
}

TEST_F(Cryptage, FormsFromRecordBuffers) {
  const std::string forme = TMotDePasse::ClasseStatique().Coder("enregistré", "");
  std::vector<std::uint8_t> enregistrement = Octets(forme);
  enregistrement.push_back(0xEE);  // the next field of the record

  auto p = CreerPossede<TMotDePasse>();
  p->SetForme(enregistrement, 15);
  EXPECT_EQ(p->GetForme(), forme);
  EXPECT_EQ(p->Texte(), "enregistré");
  // A last index beyond the form or the buffer copies no more than either holds.
  p->SetForme(enregistrement, 40);
  EXPECT_EQ(p->GetForme(), forme);
  p->SetForme(std::span<const std::uint8_t>(enregistrement.data(), 3), 15);
  EXPECT_EQ(p->GetForme(), forme.substr(0, 3) + std::string(13, '\0'));

  EXPECT_EQ(TCustomCodage::FormeDepuisTampon(enregistrement, 15), forme);
  EXPECT_EQ(TCustomCodage::FormeDepuisTampon(enregistrement, 100).size(), enregistrement.size());
  EXPECT_EQ(TCustomCodage::FormeDepuisTampon(enregistrement, -1), "");
}

TEST_F(Cryptage, GeneratedCodesAvoidConfusableCharacters) {
  struct Cas {
    std::int32_t longueur;
    bool distincts, minuscules, chiffres;
    std::string alphabet;
  };
  const std::string majuscules = "ABCDEFHJKMNPQRSTUVWXYZ";
  const Cas cas[] = {
      {5, true, false, false, majuscules},
      {6, false, false, true, majuscules + "2345789"},
      {40, true, true, true, majuscules + "2345789abcdefhjkmnpqrstuvwxyz"},
      {30, true, false, false, majuscules},  // longer than the alphabet: repeats allowed
  };
  for (const Cas& c : cas)
    for (int essai = 0; essai < 20; ++essai) {
      const std::string code = TCustomCodage::GenererCode(c.longueur, c.distincts, c.minuscules, c.chiffres);
      SCOPED_TRACE(code);
      ASSERT_EQ(code.size(), static_cast<std::size_t>(c.longueur));
      EXPECT_EQ(code.find_first_not_of(c.alphabet), std::string::npos);
      EXPECT_EQ(code.find_first_of("GILOgilo016"), std::string::npos);
      if (c.distincts && static_cast<std::size_t>(c.longueur) < c.alphabet.size()) {
        for (std::size_t i = 0; i < code.size(); ++i) EXPECT_EQ(code.find(code[i], i + 1), std::string::npos);
      }
    }
  EXPECT_EQ(TCustomCodage::GenererCode(0, true, true, true), "");
  EXPECT_EQ(TCustomCodage::GenererCode(-3, false, false, false), "");
}

TEST_F(Cryptage, ScramblingOnSeveralThreadsAtOnce) {
  // The stream is one for the process: every scrambling must hold it for its whole run.
  std::vector<std::thread> fils;
  std::vector<int> erreurs(4, 0);
  for (int f = 0; f < 4; ++f)
    fils.emplace_back([f, &erreurs] {
      const std::string texte = "fil " + std::to_string(f);
      for (int i = 0; i < 50; ++i) {
        const std::string forme = TLogin::ClasseStatique().Coder(texte, "");
        if (TLogin::ClasseStatique().Decoder(forme) != texte) ++erreurs[static_cast<std::size_t>(f)];
      }
    });
  for (auto& t : fils) t.join();
  EXPECT_EQ(erreurs, std::vector<int>(4, 0));
}
