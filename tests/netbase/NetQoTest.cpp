// Shared record tables: the names of records over lists, the declaration information, the
// working numbers of the checks, and record notifications.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "containers/AssociationStringObject.h"
#include "kernel/TableauIndices.h"
#include "netbase/OutilsBase.h"

namespace brevanor::test {

namespace {

// Reports every record whose value is Signalee; notes the idents it saw and the table its
// options named.
class TVerificateurCompteur : public TVerificationArticle {
  BV_CLASSE(TVerificateurCompteur)

 public:
  std::vector<std::uint32_t> Vus;
  TNetQo* TableVue = nullptr;
  static constexpr std::uint32_t Signalee = 7;

  TErreur* VerifierArticle(TOptionsVerificationArticle* etat) override {
    TableVue = etat->Table;
    auto* a = reinterpret_cast<TArticleEssai*>(TableVue->TamponCourant());
    Vus.push_back(a->Ident);
    return a->Valeur == Signalee ? Creer<TErreur>("valeur " + std::to_string(a->Ident)) : nullptr;
  }
};
BV_DEFINIR_CLASSE(TVerificateurCompteur, TVerificationArticle)

// The wire form of the test table's record.
std::vector<std::uint8_t> netQoReseau(std::uint32_t ident, std::uint32_t valeur) {
  std::vector<std::uint8_t> o(TailleReseauEssai, 0);
  std::memcpy(o.data(), &ident, 4);
  std::memcpy(o.data() + 4, &valeur, 4);
  return o;
}

}  // namespace

using NetQo = BaseEssai;

// After a save every record has its own position: the conversions over lists answer the
// records found, in the order asked, and leave the current record.
TEST_F(NetQo, NamesOfRecordsOverLists) {
  const std::uint32_t n1 = table->Ajouter(1), n2 = table->Ajouter(2), n3 = table->Ajouter(3);
  ASSERT_EQ(base->Enregistrer(), nullptr);
  ASSERT_TRUE(TypeQo::AllerA(table->Curseur(), n2));

  std::vector<std::uint32_t> r{42};
  table->NumerosDIdentsTableau(std::vector<std::uint32_t>{3, 99, 1}, r);
  EXPECT_EQ(r, (std::vector<std::uint32_t>{n3, n1}));
  table->IdentsDeNumeros(std::vector<std::uint32_t>{n2, 77}, r);
  EXPECT_EQ(r, (std::vector<std::uint32_t>{2}));
  std::vector<std::uint32_t> positions;
  table->PositionsDeNumeros(std::vector<std::uint32_t>{n1, n3}, positions);
  ASSERT_EQ(positions.size(), 2u);
  EXPECT_NE(positions[0], positions[1]);
  table->NumerosDePositions(std::vector<std::uint32_t>{positions[1], 12345, positions[0]}, r);
  EXPECT_EQ(r, (std::vector<std::uint32_t>{n3, n1}));

  TPossede<TTableauIndices> tries(table->NumerosDIdentsTries(std::vector<std::uint32_t>{3, 99, 1}));
  ASSERT_EQ(tries->GetNombreElements(), 2);
  EXPECT_EQ(tries->GetPas(), 16);
  EXPECT_EQ(tries->Element(1), std::min(n1, n3));
  EXPECT_EQ(tries->Element(2), std::max(n1, n3));
  TPossede<TTableauIndices> idents(table->IdentsDeNumerosTries(std::vector<std::uint32_t>{n3, 0, n1}));
  ASSERT_EQ(idents->GetNombreElements(), 2);
  EXPECT_EQ(idents->Element(1), 1u);
  EXPECT_EQ(idents->Element(2), 3u);

  EXPECT_EQ(TypeQo::ArticleCourant(table->Curseur()), n2);
}

TEST_F(NetQo, DeclarationInformationSurvivesARedeclaration) {
  table->SetIdentMax(10);
  TPossede<TInfoCustomNetTable> info(table->CreerInfos());
  ASSERT_NE(dynamic_cast<TInfoNetQo*>(info.get()), nullptr);
  table->SauverInfos(info.get());
  ASSERT_EQ(table->DeclarerStructure(), nullptr);
  EXPECT_EQ(table->GetIdentMax(), 0u);
  table->RestaurerInfos(info.get());
  EXPECT_EQ(table->GetIdentMax(), 10u);
  EXPECT_TRUE(table->GetIdentsAutomatiques());
  const std::uint32_t n = table->Ajouter(2);
  std::uint32_t ident = 0;
  ASSERT_TRUE(table->IdentDeNumero(n, ident));
  EXPECT_EQ(ident, 11u);
}

// The base keeps every table's information by name across a re-declaration.
TEST_F(NetQo, InformationKeptByNameInAnAssociation) {
  table->SetIdentMax(12);
  auto autre = Creer<TNetQoEssai>(base, "AUTRE", false);
  auto infos = CreerPossede<TAssociationStringObject>(true);
  table->SauverInfosDans(infos.get());
  autre->SauverInfosDans(infos.get());
  EXPECT_EQ(infos->GetNombre(), 2);
  table->SetIdentMax(0);
  autre->SetIdentMax(99);
  table->RestaurerInfosDepuis(infos.get());
  autre->RestaurerInfosDepuis(infos.get());
  EXPECT_EQ(table->GetIdentMax(), 12u);
  EXPECT_EQ(autre->GetIdentMax(), 0u);
  EXPECT_FALSE(autre->GetIdentsAutomatiques());
}

// The first check walks every record; a global one then forgets the numbers, a partial one keeps an empty
// list that the changes fill, so the next partial check sees only the changed records.
TEST_F(NetQo, WorkingNumbersOfTheChecks) {
  const std::uint32_t n1 = table->Ajouter(1), n2 = table->Ajouter(2);
  table->Ajouter(3);
  auto* v = Creer<TVerificateurCompteur>();
  table->AjouterVerificateur(v);
  const auto verifier = [&](TypeVerification mode) {
    auto options = CreerPossede<TOptionsVerification>(mode, OptionVerification(OV_AvecMessage), false);
    v->Vus.clear();
    TPossede<TErreur> e(table->Verifier(options.get()));
    return e ? e->Message() : std::string();
  };

  EXPECT_EQ(verifier(OV_Globale), "");
  EXPECT_EQ(v->Vus, (std::vector<std::uint32_t>{1, 2, 3}));
  EXPECT_EQ(v->TableVue, table);
  EXPECT_FALSE(table->GetNumerosTravail().has_value());

  // Other checkers in place of the table's own, for one check only.
  auto autre = CreerPossede<TCustomVerifiable>(true);
  auto* w = Creer<TVerificateurCompteur>();
  autre->Ajouter(w);
  auto options = CreerPossede<TOptionsVerification>(OV_Globale, OptionVerification(OV_AvecMessage), false);
  v->Vus.clear();
  EXPECT_EQ(table->VerifierAvec(options.get(), autre.get()), nullptr);
  EXPECT_EQ(w->Vus, (std::vector<std::uint32_t>{1, 2, 3}));
  EXPECT_TRUE(v->Vus.empty());

  EXPECT_EQ(verifier(OV_Partielle), "");
  EXPECT_EQ(v->Vus.size(), 3u);
  ASSERT_TRUE(table->GetNumerosTravail().has_value());
  EXPECT_TRUE(table->GetNumerosTravail()->empty());

  TArticleEssai a;
  TypeQo::LireArticle(table->Curseur(), n2, &a);
  a.Valeur = TVerificateurCompteur::Signalee;
  ASSERT_EQ(table->Modifier(n2, &a), nullptr);
  const std::uint32_t n4 = table->Ajouter(TVerificateurCompteur::Signalee);
  ASSERT_EQ(table->Detruire(n1), nullptr);
  EXPECT_EQ(*table->GetNumerosTravail(), (std::vector<std::uint32_t>{n2, n4}));
  EXPECT_EQ(verifier(OV_Partielle), "Erreur Verification Articles : ESSAI\r\nvaleur 2\r\nvaleur 4");
  EXPECT_EQ(v->Vus, (std::vector<std::uint32_t>{2, 4}));

  // Nothing changed since: the next partial check walks no record.
  EXPECT_EQ(verifier(OV_Partielle), "");
  EXPECT_TRUE(v->Vus.empty());
}

// Notifications name their record by its position; creation takes the position out of the
// free places, deletion puts it back.
TEST_F(NetQo, NotificationsApplyByPosition) {
  const std::uint32_t n1 = table->Ajouter(1), n2 = table->Ajouter(2);
  ASSERT_EQ(base->Enregistrer(), nullptr);
  std::uint32_t p1 = 0, p2 = 0;
  ASSERT_TRUE(table->PositionDeNumeroArticle(n1, p1));
  ASSERT_TRUE(table->PositionDeNumeroArticle(n2, p2));
  const auto appliquer = [&](std::uint8_t genre, std::uint32_t position, std::uint32_t ident, std::uint32_t valeur) {
    TPossede<TResultat> r(table->AppliquerNotification(
        TNotificationArticle::Ecrire(genre, position, "Essai", netQoReseau(ident, valeur))));
    return r ? TexteComplet(r.get()) : std::string();
  };

  auto ecouteur = CreerPossede<TEcouteurEssai>();
  const TEvenementsNetDonnee& ev = EvenementsNetDonnee();
  const TypeEventId evenements[] = {ev.AvantApplication, ev.ApresApplication, ev.NotificationArticle};
  ecouteur->SAbonner(table, evenements);
  const std::uint32_t p3 = p2 + TailleReseauEssai;
  (void)table->GetPlacesLibres().Inserer(p3);
  EXPECT_EQ(appliquer(MA_Creation, p3, 20, 30), "");
  ASSERT_EQ(ecouteur->Recus.size(), 2u);
  EXPECT_EQ(ecouteur->Recus[0].first, ev.AvantApplication);
  EXPECT_EQ(ecouteur->Recus[1].first, ev.ApresApplication);
  EXPECT_EQ(table->NotifierModification(ecouteur.get()), 0);
  EXPECT_EQ(ecouteur->Objets(ev.NotificationArticle), std::vector<TObject*>{ecouteur.get()});
  ecouteur->SeDesabonner(table);
  EXPECT_EQ(table->ValeurDIdent(20), 30);
  EXPECT_EQ(table->GetIdentMax(), 20u);
  EXPECT_FALSE(table->GetPlacesLibres().Contient(p3));
  std::uint32_t ident = 0;
  ASSERT_TRUE(table->IdentDePosition(p3, ident));
  EXPECT_EQ(ident, 20u);

  EXPECT_EQ(appliquer(MA_Modification, p1, 1, 11), "");
  EXPECT_EQ(table->ValeurDIdent(1), 11);
  EXPECT_EQ(appliquer(MA_Suppression, p2, 0, 0), "");
  EXPECT_EQ(table->ValeurDIdent(2), -1);
  EXPECT_TRUE(table->GetPlacesLibres().Contient(p2));

  // Refusals: an unknown position, a duplicate ident (status -2), ident 0, foreign bytes.
  EXPECT_EQ(appliquer(MA_Modification, 999, 1, 5),
            "Impossible d'appliquer la modification : l'article est introuvable\r\n dans la table ESSAI'\r\n"
            "La modification n'a pas été appliquée.");
  EXPECT_EQ(appliquer(MA_Creation, 999, 1, 5), "Impossible d'ajouter l'article Essai dans la table ESSAI (statut 2).");
  EXPECT_EQ(appliquer(MA_Creation, 999, 0, 5), "LireArticle ESSAI : Ident = 0");
  EXPECT_EQ(table->NombreArticles(), 2u);
  const std::vector<std::uint8_t> bonne = TNotificationArticle::Ecrire(MA_Creation, 999, "x", netQoReseau(30, 1));
  std::vector<std::uint8_t> courte(bonne.begin(), bonne.end() - 1), genre = bonne, texte = bonne;
  genre[20] = 3;  // no such kind
  texte[0] = 20;  // a text longer than its room
  for (const auto& mauvaise : {courte, genre, texte}) {
    TPossede<TResultat> r(table->AppliquerNotification(mauvaise));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Message(), "ESSAI.AppliquerNotification : notification invalide");
  }
  EXPECT_EQ(table->ValeurDIdent(30), -1);
}

// The first save after records were added and changed gives every record its place in the
// file, found again by place, and writes the file that the same records read back and saved
// again write, byte for byte.
TEST_F(NetQo, AFirstSaveAfterAddingRecordsPlacesThemAndWritesTheFileALaterSaveWrites) {
  for (std::uint32_t v = 1; v <= 5; ++v) table->Ajouter(v);
  ASSERT_EQ(base->Enregistrer(), nullptr);
  for (std::uint32_t v = 6; v <= 400; ++v) table->Ajouter(v, v % 2 == 0 ? "pair" : "impair");
  ASSERT_EQ(table->Detruire(3), nullptr);
  ASSERT_EQ(base->Enregistrer(), nullptr);
  const auto lire = [this] {
    std::ifstream f(Chemin(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  };
  const std::string premier = lire();
  const std::vector<std::uint32_t> idents = table->Idents();
  ASSERT_EQ(idents.size(), 399u);
  for (std::size_t k = 0; k < idents.size(); ++k) {
    std::uint32_t position = 0, ident = 0;
    ASSERT_TRUE(table->PositionDIdent(idents[k], position)) << idents[k];
    if (k > 0) {
      std::uint32_t precedente = 0;
      ASSERT_TRUE(table->PositionDIdent(idents[k - 1], precedente));
      EXPECT_EQ(position, precedente + TailleReseauEssai) << idents[k];
    }
    ASSERT_TRUE(table->IdentDePosition(position, ident)) << position;
    EXPECT_EQ(ident, idents[k]);
    ASSERT_LE(position + 4, premier.size());
    EXPECT_EQ(std::memcmp(premier.data() + position, &idents[k], 4), 0) << idents[k];
  }
  ASSERT_EQ(base->Enregistrer(), nullptr);
  EXPECT_EQ(lire(), premier);
  NouvelleBase();
  ASSERT_EQ(base->Lire(), nullptr);
  ASSERT_EQ(base->Enregistrer(), nullptr);
  EXPECT_EQ(lire(), premier);
}

// Temporary records (negative idents) stay out of the file, before and between stored ones:
// its count and positions name the stored records only, and reading it back finds exactly
// them. The base's write adjustment changes what is written, never memory.
TEST_F(NetQo, TemporaryRecordsStayOutOfTheFileAndTheAdjustmentWritesACopy) {
  const auto temporaire = [this](std::uint32_t ident, std::uint32_t valeur) {
    TArticleEssai t;
    t.Ident = ident;
    t.Valeur = valeur;
    return TypeQo::AjouterDepuisTampon(table->Curseur(), &t);
  };
  ASSERT_NE(temporaire(0xFFFFFFFFu, 90), 0u);
  for (std::uint32_t v = 1; v <= 5; ++v) table->Ajouter(v);
  ASSERT_NE(temporaire(0xFFFFFFFEu, 91), 0u);
  table->Ajouter(6);
  std::uint32_t troisieme = 0;
  ASSERT_TRUE(table->NumeroDIdent(3, troisieme));
  base->DefinirAjustementEcriture([&](const TNetQo& qo, std::uint32_t numero, void* memoire) {
    if (&qo == table && numero == troisieme) static_cast<TArticleEssai*>(memoire)->Valeur = 33;
  });
  ASSERT_EQ(base->Enregistrer(), nullptr);
  EXPECT_EQ(table->ValeurDIdent(3), 3);
  EXPECT_EQ(table->ValeurDIdent(0xFFFFFFFFu), 90);
  EXPECT_EQ(table->ValeurDIdent(0xFFFFFFFEu), 91);
  for (std::uint32_t ident = 1; ident <= 6; ++ident) {
    std::uint32_t position = 0, lu = 0;
    ASSERT_TRUE(table->PositionDIdent(ident, position));
    ASSERT_TRUE(table->IdentDePosition(position, lu));
    EXPECT_EQ(lu, ident);
  }
  base->DefinirAjustementEcriture({});
  NouvelleBase();
  ASSERT_EQ(base->Lire(), nullptr);
  EXPECT_EQ(table->Idents(), (std::vector<std::uint32_t>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(table->GetIdentMax(), 6u);
  EXPECT_EQ(table->ValeurDIdent(3), 33);
  EXPECT_EQ(table->ValeurDIdent(6), 6);
}

}  // namespace brevanor::test
