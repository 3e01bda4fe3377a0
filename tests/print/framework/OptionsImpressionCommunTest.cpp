// The options every print dialog shares and the table of e-mail recipients: defaults, the
// checks of an added recipient and both persisted forms.
#include <gtest/gtest.h>

#include "print/framework/OptionsImpressionCommun.h"

namespace brevanor {
namespace {

using TEntrees = std::vector<std::pair<std::string, std::string>>;

TEntrees Entrees(const TTableEmailDestinataires& t) {
  TEntrees e;
  for (std::int32_t i = 0; i < t.Nombre(); ++i) e.emplace_back(t.GetNom(i), t.GetEmail(i));
  return e;
}

TProprietes* Noeud(TProprietes& sac, std::string_view chemin) {
  sac.Ajouter(chemin, ValeurPropProprietes(CreerPossede<TProprietes>()));
  return sac.Lire(chemin).Proprietes();
}

void AjouterEnfant(TProprietes& table, std::string_view nom, std::string_view personne, std::string_view email) {
  TProprietes* e = Noeud(table, nom);
  e->Ajouter("Nom", ValeurPropChaine(personne));
  e->Ajouter("Email", ValeurPropChaine(email));
}

TEST(TableEmailDestinataires, AddRefusesEmptyAndRepeatedAddressesAfterCuttingThem) {
  auto t = CreerPossede<TTableEmailDestinataires>();
  EXPECT_TRUE(t->Ajouter("Anne", "anne@ecole.fr"));
  EXPECT_FALSE(t->Ajouter("Autre", "anne@ecole.fr"));
  EXPECT_TRUE(t->Ajouter("Casse", "Anne@ecole.fr"));  // exact comparison
  EXPECT_FALSE(t->Ajouter("Vide", ""));
  EXPECT_FALSE(t->Ajouter("Blancs", "   "));
  EXPECT_FALSE(t->Ajouter("Saut", "\r\nanne@ecole.fr"));  // nothing before the break
  // Cut before the first control character (a lone CR, LF or tab too) and trimmed: the same
  // address as the first one.
  for (std::string_view a : std::initializer_list<std::string_view>{"anne@ecole.fr\r\nBcc: x@y.z", "anne@ecole.fr\nBcc: x@y.z", "anne@ecole.fr\rX",
                             " anne@ecole.fr ", "anne@ecole.fr\tX", std::string_view("anne@ecole.fr\0X", 15)})
    EXPECT_FALSE(t->Ajouter("Doublon", a)) << a;
  EXPECT_TRUE(t->Ajouter("Paul\r\nX-Tete: 1", " paul@ecole.fr\nCc: z@z.z"));
  EXPECT_EQ(Entrees(*t), (TEntrees{{"Anne", "anne@ecole.fr"}, {"Casse", "Anne@ecole.fr"}, {"Paul", "paul@ecole.fr"}}));
  EXPECT_TRUE(t->Contient("paul@ecole.fr"));
  EXPECT_FALSE(t->Contient("PAUL@ecole.fr"));
  EXPECT_EQ(t->NomDeEmail("Anne@ecole.fr"), "Casse");
  EXPECT_EQ(t->NomDeEmail("x@y.z"), "");
  t->Vider();
  EXPECT_EQ(t->Nombre(), 0);
}

TEST(TableEmailDestinataires, WrittenAndReadBackInOrderAlsoBeyondTenEntries) {
  for (int n : {3, 12}) {
    auto t = CreerPossede<TTableEmailDestinataires>();
    for (int i = 0; i < n; ++i) t->Ajouter("Nom" + std::to_string(i), "a" + std::to_string(i) + "@e.fr");
    auto noeud = CreerPossede<TProprietes>();
    t->EcrireProprietes(*noeud);
    // The stored form: one node per entry, No0, No1 and so on.
    EXPECT_EQ(noeud->LireChaine("TableDestinataires.No" + std::to_string(n - 1) + ".Email", ""),
              "a" + std::to_string(n - 1) + "@e.fr");
    auto relue = CreerPossede<TTableEmailDestinataires>();
    relue->LireProprietes(*noeud);
    EXPECT_EQ(Entrees(*relue), Entrees(*t)) << n;
    // Writing again replaces the table's node: nothing of an older, longer table is left.
    t->Vider();
    t->Ajouter("Seul", "seul@e.fr");
    t->EcrireProprietes(*noeud);
    auto seule = CreerPossede<TTableEmailDestinataires>();
    seule->LireProprietes(*noeud);
    EXPECT_EQ(Entrees(*seule), (TEntrees{{"Seul", "seul@e.fr"}}));
  }
}

TEST(TableEmailDestinataires, ReadingTakesNumberedChildrenFirstAndSkipsWhatIsNoEntry) {
  auto noeud = CreerPossede<TProprietes>();
  TProprietes* table = Noeud(*noeud, "TableDestinataires");
  AjouterEnfant(*table, "Zed", "Z", "z@e.fr");
  AjouterEnfant(*table, "No10", "Dix", "dix@e.fr");
  AjouterEnfant(*table, "No2", "Deux", "deux@e.fr\r\nsuite");
  AjouterEnfant(*table, "Autre", "A", "a@e.fr");
  AjouterEnfant(*table, "No3", "Double", "deux@e.fr");
  AjouterEnfant(*table, "No99999999999999999999", "Grand", "grand@e.fr");
  table->Ajouter("No1", ValeurPropChaine("pas un noeud"));
  Noeud(*table, "No0");  // neither name nor address: dropped
  Noeud(*table, "No4")->Ajouter("Email", ValeurPropChaine("sans@e.fr"));
  auto t = CreerPossede<TTableEmailDestinataires>();
  t->Ajouter("Deja", "deja@e.fr");  // reading adds to the entries present
  t->LireProprietes(*noeud);
  EXPECT_EQ(Entrees(*t), (TEntrees{{"Deja", "deja@e.fr"},
                                   {"Deux", "deux@e.fr"},
                                   {"", "sans@e.fr"},
                                   {"Dix", "dix@e.fr"},
                                   {"Grand", "grand@e.fr"},
                                   {"A", "a@e.fr"},
                                   {"Z", "z@e.fr"}}));
  // Without the node nothing is read; a value of another kind raises the bag's type error.
  auto vide = CreerPossede<TProprietes>();
  t->LireProprietes(*vide);
  EXPECT_EQ(t->Nombre(), 7);
  auto faux = CreerPossede<TProprietes>();
  AjouterEnfant(*Noeud(*faux, "TableDestinataires"), "No0", "N", "n@e.fr");
  faux->Modifier("TableDestinataires.No0.Email", ValeurPropEntier(3));
  EXPECT_THROW(t->LireProprietes(*faux), EExceptionProprieteTypeMismatch);
}

TEST(OptionsImpressionCommun, FreshOptionsThenWrittenAndReadBack) {
  auto o = CreerPossede<TOptionsImpressionCommun>("/opt/brevanor/PDF");
  EXPECT_EQ(o->DestinatairesAutres->Nombre(), 0);
  EXPECT_EQ(o->RepertoirePDF, "/opt/brevanor/PDF");
  EXPECT_FALSE(o->PublipostageAvecEtiquettes);

  o->DestinatairesAutres->Ajouter("Anne", "anne@e.fr");
  o->RepertoirePDF = "/home/anne/Impressions";
  o->PublipostageAvecEtiquettes = true;
  auto sac = CreerPossede<TProprietes>();
  sac->Ajouter("Ancien", ValeurPropEntier(1));
  o->EcrireProprietes(*sac);
  EXPECT_FALSE(sac->Existe("Ancien"));  // the bag is emptied first
  EXPECT_EQ(sac->LireChaine("Email.DestinatairesAutres.TableDestinataires.No0.Email", ""), "anne@e.fr");
  EXPECT_EQ(sac->LireChaine("RepertoirePDF", ""), "/home/anne/Impressions");
  EXPECT_TRUE(sac->LireBooleen("PublipostageAvecEtiquettes", false));

  auto relue = CreerPossede<TOptionsImpressionCommun>("/opt/brevanor/PDF");
  relue->LireProprietes(*sac);
  EXPECT_EQ(Entrees(*relue->DestinatairesAutres), (TEntrees{{"Anne", "anne@e.fr"}}));
  EXPECT_EQ(relue->RepertoirePDF, "/home/anne/Impressions");
  EXPECT_TRUE(relue->PublipostageAvecEtiquettes);

  // Absent keys leave the values as they are.
  auto vide = CreerPossede<TProprietes>();
  relue->LireProprietes(*vide);
  EXPECT_EQ(relue->RepertoirePDF, "/home/anne/Impressions");
  EXPECT_TRUE(relue->PublipostageAvecEtiquettes);
}

TEST(OptionsImpressionCommun, AStoredFolderThatIsNotAbsoluteGivesTheDefaultFolder) {
  for (std::string_view dossier : {"PDF", "../../etc", "", "C:relatif"}) {
    auto o = CreerPossede<TOptionsImpressionCommun>("/opt/brevanor/PDF");
    o->RepertoirePDF = "/tmp/avant";
    auto sac = CreerPossede<TProprietes>();
    sac->Ajouter("RepertoirePDF", ValeurPropChaine(dossier));
    o->LireProprietes(*sac);
    EXPECT_EQ(o->RepertoirePDF, "/opt/brevanor/PDF") << dossier;
  }
  auto o = CreerPossede<TOptionsImpressionCommun>("/opt/brevanor/PDF");
  auto sac = CreerPossede<TProprietes>();
  sac->Ajouter("RepertoirePDF", ValeurPropEntier(2));
  EXPECT_THROW(o->LireProprietes(*sac), EExceptionProprieteTypeMismatch);
}

}  // namespace
}  // namespace brevanor
