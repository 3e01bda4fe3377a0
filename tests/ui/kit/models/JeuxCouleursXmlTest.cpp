/*
 * Checks how the colour sets of the work groups are saved to XML and read back. TGroupesEssai
 * stands in for the real groups and holds plain public data, so a test can set a state, call
 * Ecrire or Lire, and compare. The XML carries the seven colours of a set without its name;
 * reading finds the predefined set having exactly these colours. Faults of structure come back as
 * an error object with a status, malformed colours as an exception.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/services/Resultat.h"
#include "platform/Texte.h"
#include "platform/Xml.h"
#include "ui/kit/models/JeuxCouleursXml.h"

namespace brevanor {
namespace {

// Work groups as the persistence sees them: the grey mode, the window set, the groups' own sets.
class TGroupesEssai : public IGroupesJeuxCouleurs {
 public:
  // Noms and Jeux are parallel: the group at index i has its name in one and its set in the other,
  // so both must keep the same length.
  TGroupesEssai() : Fenetre(JeuCouleursPredefini(0)) {
    Noms = {"Emploi", "Salles"};
    Jeux = {JeuCouleursPredefini(3), JeuCouleursPredefini(5)};
  }
  bool AffichageEnGris() const override { return Gris; }
  void SetAffichageEnGris(bool g) override { Gris = g; }
  TJeuxCouleurs JeuxCouleursFenetre() const override { return Fenetre; }
  void SetJeuxCouleursFenetre(const TJeuxCouleurs& j) override { Fenetre = j; }
  int NombreGroupes() const override { return static_cast<int>(Noms.size()); }
  std::string NomGroupe(int i) const override { return Noms[i]; }
  TJeuxCouleurs JeuxCouleursPropres(int i) const override { return Jeux[i]; }
  void ForcerJeuxCouleurs(int i, const TJeuxCouleurs& j) override { Jeux[i] = j; }
  // Both names are lowered as code points, so case does not matter, for accented letters either.
  // The first match wins, and -1 tells the reader that the group does not exist.
  int ChercherGroupe(const std::string& nom) const override {
    for (int i = 0; i < NombreGroupes(); ++i)
      if (platform::Minuscules(platform::VersUtf32(nom)) == platform::Minuscules(platform::VersUtf32(Noms[i]))) return i;
    return -1;
  }
  bool Gris = false;
  TJeuxCouleurs Fenetre;
  std::vector<std::string> Noms;
  std::vector<TJeuxCouleurs> Jeux;
};

// Comparing Nom as well matters: the name is not in the XML, so equality shows that the predefined
// set itself was found, not just seven colours copied.
bool MemesCouleurs(const TJeuxCouleurs& a, const TJeuxCouleurs& b) {
  return a.Sombre == b.Sombre && a.Foncee == b.Foncee && a.Moyen2 == b.Moyen2 && a.Moyen1 == b.Moyen1 &&
         a.Claire == b.Claire && a.Legere == b.Legere && a.Light == b.Light && a.Nom == b.Nom;
}

// Reads the text's root as "GROUPESDETRAVAIL"; the status of the error, 0 for none.
int Lire(TGroupesEssai& groupes, const std::string& texte, std::string* message = nullptr) {
  platform::TDocumentXml doc;
  doc.Charger(texte);
  // The call returns an error object that the caller must free, or null on success; TPossede takes
  // charge of it.
  TPossede<TErreurStatut> e(LireParametresXML(groupes, doc.Racine()));
  if (e && message) *message = e->Message();
  return e ? e->GetStatut() : 0;
}

std::string Ecrire(const TGroupesEssai& groupes) {
  platform::TDocumentXml doc;
  TPossede<TErreurStatut> e(EcrireParametresXML(groupes, doc.Racine("GROUPESDETRAVAIL")));
  EXPECT_EQ(e, nullptr);
  return doc.EnTexte();
}

// Produces one set under the element name given, so the same helper serves the window
// (JEUCOULEURSFENETRE) and a group (JEUCOULEURS). Each colour is identified by its NOM attribute.
std::string Couleurs(const std::string& nomJeu, const TJeuxCouleurs& j) {
  auto c = [](const char* nom, TColor v) {
    return std::string("<COULEUR NOM=\"") + nom + "\" TCOLOR=\"" + TexteTColor(v) + "\"/>";
  };
  return "<" + nomJeu + ">" + c("SOMBRE", j.Sombre) + c("FONCEE", j.Foncee) + c("MOYEN2", j.Moyen2) +
         c("MOYEN1", j.Moyen1) + c("CLAIRE", j.Claire) + c("LEGERE", j.Legere) + c("LIGHT", j.Light) + "</" +
         nomJeu + ">";
}

TEST(JeuxCouleursXml, LEtatParDefautSEcritDansLOrdreEtSeRelit) {
  TGroupesEssai groupes;
  const std::string texte = Ecrire(groupes);
  platform::TDocumentXml doc;
  doc.Charger(texte);
  const platform::TElementXml racine = doc.Racine();
  EXPECT_EQ(racine.Attribut("AFFICHAGEENGRIS"), "false");
  const auto enfants = racine.Enfants();
  // The window set comes first, then one element per group in index order.
  ASSERT_EQ(enfants.size(), 3u);
  EXPECT_EQ(enfants[0].Nom(), "JEUCOULEURSFENETRE");
  const auto couleurs = enfants[0].Enfants();
  ASSERT_EQ(couleurs.size(), 7u);
  EXPECT_EQ(couleurs[0].Attribut("NOM"), "SOMBRE");
  // TCOLOR is bare hexadecimal, with no prefix.
  EXPECT_EQ(couleurs[0].Attribut("TCOLOR"), "4D4D4D");
  EXPECT_EQ(couleurs[6].Attribut("NOM"), "LIGHT");
  EXPECT_EQ(couleurs[6].Attribut("TCOLOR"), "F2F2F2");
  EXPECT_EQ(enfants[1].Attribut("ID"), "Emploi");
  EXPECT_EQ(enfants[2].Attribut("ID"), "Salles");

  // The target starts with other sets and the opposite grey mode, so the equalities below can come
  // only from the reading.
  TGroupesEssai relu;
  relu.Fenetre = JeuCouleursPredefini(7);
  relu.Jeux = {JeuCouleursPredefini(1), JeuCouleursPredefini(1)};
  relu.Gris = true;
  EXPECT_EQ(Lire(relu, texte), 0);
  EXPECT_FALSE(relu.Gris);
  EXPECT_TRUE(MemesCouleurs(relu.Fenetre, groupes.Fenetre));
  EXPECT_TRUE(MemesCouleurs(relu.Jeux[0], groupes.Jeux[0]));
  EXPECT_TRUE(MemesCouleurs(relu.Jeux[1], groupes.Jeux[1]));
}

TEST(JeuxCouleursXml, EnGrisLesCouleursLuesSontGardeesPourLaSauvegarde) {
  TGroupesEssai groupes;
  const TJeuxCouleurs lu = JeuCouleursPredefini(9);
  // The value 1 turns grey on, and the identifier in lower case still finds the group Emploi. The
  // set is stored in the group although the display is grey, so a later save does not lose it.
  EXPECT_EQ(Lire(groupes, "<GROUPESDETRAVAIL AFFICHAGEENGRIS=\"1\"><GROUPEDETRAVAIL ID=\"emploi\">" +
                              Couleurs("JEUCOULEURS", lu) + "</GROUPEDETRAVAIL></GROUPESDETRAVAIL>"),
            0);
  EXPECT_TRUE(groupes.Gris);
  EXPECT_TRUE(MemesCouleurs(groupes.Jeux[0], lu));
  groupes.Jeux[0] = JeuCouleursPredefini(3);
  // An unrecognised value counts as false and is not an error: grey, on until now, goes off.
  Lire(groupes, "<GROUPESDETRAVAIL AFFICHAGEENGRIS=\"yes\"/>");
  EXPECT_FALSE(groupes.Gris);
}

TEST(JeuxCouleursXml, CouleursIgnoreesOuNonReconnues) {
  TGroupesEssai groupes;
  const TJeuxCouleurs avant = groupes.Jeux[0];
  // "Light" in lower case is not a colour name: the set stays unrecognised, nothing changes.
  TJeuxCouleurs autre = JeuCouleursPredefini(9);
  std::string jeu = Couleurs("JEUCOULEURS", autre);
  // Replaces the seven characters of the name with its quotes; the colour value stays valid, so
  // the name alone makes the set fail.
  jeu.replace(jeu.find("\"LIGHT\""), 7, "\"Light\"");
  // The unknown group has no colour set either, yet gives no error: it is skipped before its
  // content is looked at.
  EXPECT_EQ(Lire(groupes, "<GROUPESDETRAVAIL><GROUPEDETRAVAIL ID=\"Emploi\">" + jeu +
                              "</GROUPEDETRAVAIL><GROUPEDETRAVAIL ID=\"Inconnu\"/></GROUPESDETRAVAIL>"),
            0);
  EXPECT_TRUE(MemesCouleurs(groupes.Jeux[0], avant));
  // One unit off every predefined set: unchanged, no error.
  autre.Sombre += 1;
  EXPECT_EQ(Lire(groupes, "<GROUPESDETRAVAIL>" + Couleurs("JEUCOULEURSFENETRE", autre) + "</GROUPESDETRAVAIL>"), 0);
  EXPECT_TRUE(MemesCouleurs(groupes.Fenetre, JeuCouleursPredefini(0)));
}

TEST(JeuxCouleursXml, UnGroupeSansJeuArreteLaLecture) {
  TGroupesEssai groupes;
  std::string message;
  const TJeuxCouleurs lu = JeuCouleursPredefini(9);
  // For a group that exists, a missing set is an error with status 8. Reading stops there, so
  // Salles, though complete and placed after it, keeps its former set.
  EXPECT_EQ(Lire(groupes,
                 "<GROUPESDETRAVAIL><GROUPEDETRAVAIL ID=\"Emploi\"/><GROUPEDETRAVAIL ID=\"Salles\">" +
                     Couleurs("JEUCOULEURS", lu) + "</GROUPEDETRAVAIL></GROUPESDETRAVAIL>",
                 &message),
            8);
  EXPECT_EQ(message, "XML PARAM Noeud Jeux de couleur de Groupe de travail introuvable");
  EXPECT_FALSE(MemesCouleurs(groupes.Jeux[1], lu));
}

TEST(JeuxCouleursXml, TColorAuPlusHuitChiffresHexadecimaux) {
  EXPECT_EQ(TColorDepuisTexte("4D4D4D"), 0x4D4D4Du);
  // Lower case digits are accepted, and eight of them fill the 32 bits.
  EXPECT_EQ(TColorDepuisTexte("ffffffff"), 0xFFFFFFFFu);
  // The text must be digits from end to end: empty text, a ninth digit, a sign, a leading space or
  // a dollar prefix is refused.
  for (const char* mauvais : {"", "123456789", "12G", "-1", " 1", "$12"})
    EXPECT_THROW(TColorDepuisTexte(mauvais), platform::EConvertError) << mauvais;
  TGroupesEssai groupes;
  // A bad colour is not turned into a status: the exception passes through LireParametresXML to
  // the caller.
  EXPECT_THROW(Lire(groupes, "<GROUPESDETRAVAIL><JEUCOULEURSFENETRE><COULEUR NOM=\"SOMBRE\" TCOLOR=\"xyz\"/>"
                             "</JEUCOULEURSFENETRE></GROUPESDETRAVAIL>"),
               platform::EConvertError);
}

}  // namespace
}  // namespace brevanor
