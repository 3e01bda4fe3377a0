#pragma once
// The print options every print dialog shares: the further e-mail recipients, the folder of
// PDF files and the mail-merge-with-labels switch, with the table of e-mail recipients that
// the mail dialogs use as well; both persisted in property bags.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/objects/Classe.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor {

// Recipients (name and address) in the order they were added. No entry has an empty address
// and no two entries the same one (exact comparison). A name or an address is cut before its
// first control character and its outer blanks removed, so that nothing given here can reach
// a mail header as a line of its own.
class TTableEmailDestinataires : public TObject {
  BV_CLASSE(TTableEmailDestinataires)

 public:
  struct TEntree {
    std::string Nom;
    std::string Email;
  };

  TTableEmailDestinataires() = default;

  void Vider() { Entrees.clear(); }
  std::int32_t Nombre() const { return static_cast<std::int32_t>(Entrees.size()); }
  bool Contient(std::string_view email) const;
  // False for an empty address (once cut) or one already present.
  bool Ajouter(std::string_view nom, std::string_view email);
  // The index is below the count.
  const std::string& GetNom(std::int32_t i) const;
  const std::string& GetEmail(std::int32_t i) const;
  // The name of the first entry of that address; empty when none.
  std::string NomDeEmail(std::string_view email) const;

  // Inside the node given: reading adds the entries of its "TableDestinataires" (the children
  // "No" + number in numeric order, then the others in name order; a child that is not a node
  // is skipped); writing replaces that node with one child per entry, No0, No1 and so on.
  void LireProprietes(const TProprietes& noeud);
  void EcrireProprietes(TProprietes& noeud) const;

 protected:
  ~TTableEmailDestinataires() override = default;

 private:
  std::vector<TEntree> Entrees;
};

// A text cut before its first control character, without its outer spaces and tabs.
std::string TexteDestinataireNet(std::string_view texte);

class TOptionsImpressionCommun : public TObject {
  BV_CLASSE(TOptionsImpressionCommun)

 public:
  // The default folder is the one the program's PDF target takes by default.
  explicit TOptionsImpressionCommun(std::string dossierParDefaut);

  TPossede<TTableEmailDestinataires> DestinatairesAutres;
  std::string RepertoirePDF;
  bool PublipostageAvecEtiquettes = false;

  const std::string& DossierParDefaut() const { return DossierDefaut; }

  // Reads what the bag holds; a folder that is not an absolute path gives the default folder.
  // A value of another kind raises the bag's type error.
  void LireProprietes(const TProprietes& sac);
  // Empties the bag and writes every value.
  void EcrireProprietes(TProprietes& sac) const;

 protected:
  ~TOptionsImpressionCommun() override = default;

 private:
  std::string DossierDefaut;
};

}  // namespace brevanor
