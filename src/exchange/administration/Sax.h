#pragma once
// The program's SAX handler bases (content and errors), the counter of the nodes of a file,
// and the SAX readers acquired by vendor name. One vendor is registered when the module
// starts: "MSXML", whose readers are the platform's reader over libxml2.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/objects/Modules.h"
#include "core/objects/ObjetInterfacable.h"
#include "platform/Sax.h"

namespace brevanor {

// The base of every content handler: everything does nothing but count the depth of the
// elements open.
class TTraitementSax : public TObjetInterfacable, public platform::IContenuSax {
  BV_CLASSE(TTraitementSax)

 public:
  void setDocumentLocator() override {}
  void startDocument() override {}
  void endDocument() override {}
  void startPrefixMapping(const std::string&, const std::string&) override {}
  void endPrefixMapping(const std::string&) override {}
  void startElement(const std::string& uri, const std::string& nomLocal, const std::string& nomQualifie,
                    const std::vector<platform::TAttributSax>& attributs) override;
  void endElement(const std::string& uri, const std::string& nomLocal, const std::string& nomQualifie) override;
  void characters(std::string_view) override {}
  void ignorableWhitespace(std::string_view) override {}
  void processingInstruction(const std::string&, const std::string&) override {}
  void skippedEntity(const std::string&) override {}

  std::int32_t Profondeur = 0;
};

// Keeps a copy of the last fatal error; warnings and errors are let through.
class TGestionnaireErreurSax : public TObjetInterfacable, public platform::IErreursSax {
  BV_CLASSE(TGestionnaireErreurSax)

 public:
  void warning(const platform::TErreurAnalyseSax&) override {}
  void error(const platform::TErreurAnalyseSax&) override {}
  void fatalError(const platform::TErreurAnalyseSax& erreur) override;

  std::unique_ptr<platform::TErreurAnalyseSax> DerniereErreur;
};

// Counts the elements and their attributes.
class TCompteurNoeuds : public TTraitementSax {
  BV_CLASSE(TCompteurNoeuds)

 public:
  void startElement(const std::string& uri, const std::string& nomLocal, const std::string& nomQualifie,
                    const std::vector<platform::TAttributSax>& attributs) override;

  std::int32_t Total = 0;
};

// A SAX reader, shared by the readers of one file.
using TLecteurSax = std::shared_ptr<platform::ILecteurSax>;

// A maker of SAX readers, registered under its description.
class TVendeurSax {
 public:
  virtual ~TVendeurSax() = default;
  virtual std::string Description() const = 0;
  virtual TLecteurSax CreerLecteur() = 0;
};

// The vendor "MSXML": the program's reader.
class TVendeurMSXMLGenerique : public TVendeurSax {
 public:
  std::string Description() const override { return "MSXML"; }
  TLecteurSax CreerLecteur() override;
  // The vendor the generic one stands for: itself.
  std::string DescriptionRetenue() const { return Description(); }
};

struct TUtilitairesSAX {
  // A reader of the registered vendor of that name (empty: the default vendor); nil when
  // none is registered under it, with the text "%s n'est pas installé" in erreur.
  static TLecteurSax CreerLecteur(std::string_view vendeur, std::string* erreur = nullptr);
  // The vendor is not owned; registering a name again replaces the former vendor.
  static void EnregistrerVendeur(TVendeurSax* vendeur);
  static void RetirerVendeur(TVendeurSax* vendeur);
  static const std::string& VendeurParDefaut();
  static void DefinirVendeurParDefaut(std::string nom);
};

// Registers the vendor "MSXML" (and makes it the default when there is none) while it lives.
class TEnregistrementVendeursMsXml {
 public:
  TEnregistrementVendeursMsXml();
  ~TEnregistrementVendeursMsXml();
  TEnregistrementVendeursMsXml(const TEnregistrementVendeursMsXml&) = delete;
  TEnregistrementVendeursMsXml& operator=(const TEnregistrementVendeursMsXml&) = delete;

 private:
  std::unique_ptr<TVendeurMSXMLGenerique> Generique;
};

// The modules of the administration imports: "SAX", which registers the SAX vendors.
std::span<const TModule> ModulesImportsAdministration();

}  // namespace brevanor
