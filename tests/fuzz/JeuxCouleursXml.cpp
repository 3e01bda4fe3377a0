// The colour sets of the work groups in the application's parameters: a document's root read
// as "GROUPESDETRAVAIL" into work groups, written back and read again.
#include <string>
#include <string_view>
#include <vector>

#include "Fuzz.h"
#include "core/services/Resultat.h"
#include "platform/Texte.h"
#include "platform/Xml.h"
#include "ui/kit/models/JeuxCouleursXml.h"

namespace {

using namespace brevanor;

// Holds in memory the state that the XML reader and writer reach through the interface: the grey
// flag, the window's colour sets and those of two fixed groups. ChercherGroupe is the inverse of
// NomGroupe and gives -1 for an unknown name; the indexed methods take only 0 or 1, the bounds of
// Jeux.
class TGroupesFuzz : public IGroupesJeuxCouleurs {
 public:
  bool AffichageEnGris() const override { return Gris; }
  void SetAffichageEnGris(bool g) override { Gris = g; }
  TJeuxCouleurs JeuxCouleursFenetre() const override { return Fenetre; }
  void SetJeuxCouleursFenetre(const TJeuxCouleurs& j) override { Fenetre = j; }
  int NombreGroupes() const override { return 2; }
  std::string NomGroupe(int i) const override { return i == 0 ? "Emploi" : "Salles"; }
  TJeuxCouleurs JeuxCouleursPropres(int i) const override { return Jeux[i]; }
  void ForcerJeuxCouleurs(int i, const TJeuxCouleurs& j) override { Jeux[i] = j; }
  int ChercherGroupe(const std::string& nom) const override {
    return nom == "Emploi" ? 0 : nom == "Salles" ? 1 : -1;
  }
  bool Gris = false;
  TJeuxCouleurs Fenetre = JeuCouleursPredefini(0);
  TJeuxCouleurs Jeux[2] = {JeuCouleursPredefini(1), JeuCouleursPredefini(2)};
};

// Malformed XML and unreadable values end the reading quietly, and the caller goes on with
// whatever the groups then hold. A status returned by the reader is owned by e and freed without
// being looked at.
void LireTexte(TGroupesFuzz& groupes, std::string_view texte) {
  try {
    platform::TDocumentXml doc;
    doc.Charger(texte);
    if (doc.Racine().EstNul()) return;
    TPossede<TErreurStatut> e(LireParametresXML(groupes, doc.Racine()));
  } catch (const platform::EErreurXml&) {
  } catch (const platform::EConvertError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  fuzz::Demarrer();
  TGroupesFuzz groupes;
  LireTexte(groupes, std::string_view(reinterpret_cast<const char*>(donnees), taille));
  platform::TDocumentXml doc;
  // Writing is done even after a refused input, since the groups start from predefined sets; a
  // status returned here is therefore a failure, not an expected outcome.
  TPossede<TErreurStatut> e(EcrireParametresXML(groupes, doc.Racine("GROUPESDETRAVAIL")));
  if (e) __builtin_trap();
  TGroupesFuzz relu;
  // This goes through the same tolerant reading, so it looks for crashes on the program's own
  // output and does not compare the two objects.
  LireTexte(relu, doc.EnTexte());
  return 0;
}
