#pragma once
// What the targets of a report decide without a device: the table of a print dialog's
// targets, the documents of a PDF run written one per resource, the page confirmation, the
// names of the PDF files and the check that a file stays in the folder chosen. The devices
// themselves are in print/outputs.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "print/framework/ImpressionRapport.h"

namespace brevanor {

// What the application gives the targets: the page count above which a printer run asks
// for confirmation (0: never) and the folder PDF files go to by default.
class IParametresCibles {
 public:
  virtual std::int32_t SeuilConfirmation() const = 0;
  virtual std::string DossierPDFParDefaut() const = 0;

 protected:
  ~IParametresCibles() = default;
};

// The targets of a print dialog by number: 1 printer, 2 e-mail, 3 PDF, 4 publication.
class TListeCibleRapport {
 public:
  static constexpr std::int32_t NombreCibles = 4;
  // None for a number outside 1 to 4.
  TCibleRapport* GetCible(std::int32_t n) const;
  // Frees the target already under the number.
  void SetCible(TPossede<TCibleRapport> cible, std::int32_t n);
  void Vider();
  // The node of the target's options in a bag (empty for another number).
  static std::string GetNomOptions(std::int32_t n);
  // Each target present whose node the bag holds reads its options from it.
  void LireOptions(TProprietes& sac);
  // Each target present writes its options into a new node of its own.
  void EcrireOptions(TProprietes& sac);

 private:
  std::array<TPossede<TCibleRapport>, NombreCibles> cibles_;
};

// A PDF run with one document per resource: the page opens a document when the current
// printable says it starts one, or when there is none yet.
void AjouterPageParRessource(TCibleRapport& cible, std::int32_t page);

// Whether a printer run of that many pages asks first.
bool ConfirmationDemandee(const TOptionsCible& options, std::int32_t pages);

// A file name from a title or a resource name: US-ASCII, without the characters
// " * , / : < > ? \ | ~ nor control characters; "", "." and ".." become the document
// without a name.
std::string NomFichierPDFImp(std::string_view nom);
// The file of one document: the name chosen, with one document per resource a space and the
// resource's name, then ".pdf"; the name shortened so the whole stays within 255 bytes.
std::string NomDocumentPDFImp(std::string_view nom, std::string_view ressource, bool parRessource);
// Whether the path, made canonical, lies inside the folder (also made canonical).
bool CheminDansDossierImp(const std::string& dossier, const std::string& chemin);

}  // namespace brevanor
