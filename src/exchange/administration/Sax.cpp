/*
 * Keeps one process-wide list of SAX reader vendors and hands out readers by vendor name, beside
 * handlers that follow element depth, count nodes and keep the last fatal error. Starting the
 * "SAX" module builds a registration object, whose constructor puts "MSXML" in the list; stopping
 * the module destroys it and takes the vendor out again. The list holds bare pointers, so a vendor
 * must be withdrawn before it is destroyed. Readers can be had by that name only between the two
 * module calls.
 */
#include "exchange/administration/Sax.h"

#include <algorithm>

#include "core/objects/Traduction.h"
#include "exchange/columns/ImportExport.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_NonInstalle{"UtilitairesSAX_RS_NonInstalle", "%s n'est pas installé"};

struct TVendeursSax {
  std::vector<TVendeurSax*> Vendeurs;
  std::string ParDefaut;
};

// Built on first use, so a registration made during static initialisation would still find the
// list ready.
TVendeursSax& VendeursSax() {
  static TVendeursSax vendeurs;
  return vendeurs;
}

std::unique_ptr<TEnregistrementVendeursMsXml>& EnregistrementMsXml() {
  static std::unique_ptr<TEnregistrementVendeursMsXml> enregistrement;
  return enregistrement;
}

void InitialiserSax() { EnregistrementMsXml() = std::make_unique<TEnregistrementVendeursMsXml>(); }
void FinaliserSax() { EnregistrementMsXml().reset(); }

constexpr TModule modulesImportsAdministration[] = {{"SAX", &InitialiserSax, &FinaliserSax}};

}  // namespace

BV_DEFINIR_CLASSE(TTraitementSax, TObjetInterfacable)
BV_DEFINIR_CLASSE(TGestionnaireErreurSax, TObjetInterfacable)
BV_DEFINIR_CLASSE(TCompteurNoeuds, TTraitementSax)

void TTraitementSax::startElement(const std::string&, const std::string&, const std::string&,
                                  const std::vector<platform::TAttributSax>&) {
  ++Profondeur;
}

void TTraitementSax::endElement(const std::string&, const std::string&, const std::string&) { --Profondeur; }

void TGestionnaireErreurSax::fatalError(const platform::TErreurAnalyseSax& erreur) {
  DerniereErreur = std::make_unique<platform::TErreurAnalyseSax>(erreur);
}

void TCompteurNoeuds::startElement(const std::string& uri, const std::string& nomLocal, const std::string& nomQualifie,
                                   const std::vector<platform::TAttributSax>& attributs) {
  // The base call keeps Profondeur level with endElement, which is not overridden here. An element
  // with two attributes adds 3 to Total.
  TTraitementSax::startElement(uri, nomLocal, nomQualifie, attributs);
  Total += 1 + static_cast<std::int32_t>(attributs.size());
}

TLecteurSax TVendeurMSXMLGenerique::CreerLecteur() { return platform::CreerLecteurSaxXml(); }

TLecteurSax TUtilitairesSAX::CreerLecteur(std::string_view vendeur, std::string* erreur) {
  TVendeursSax& v = VendeursSax();
  // An empty name falls back to the default; the resolved name is also the one shown in the error
  // text.
  const std::string nom(vendeur.empty() ? std::string_view(v.ParDefaut) : vendeur);
  for (TVendeurSax* candidat : v.Vendeurs)
    if (candidat->Description() == nom) return candidat->CreerLecteur();
  if (erreur != nullptr) *erreur = TexteRessourceFormate(RS_NonInstalle, {nom});
  return nullptr;
}

void TUtilitairesSAX::EnregistrerVendeur(TVendeurSax* vendeur) {
  auto& liste = VendeursSax().Vendeurs;
  const std::string nom = vendeur->Description();
  // Drops the former holder of the name first, so a description occurs once and the lookup cannot
  // meet an outdated vendor.
  std::erase_if(liste, [&](TVendeurSax* v) { return v->Description() == nom; });
  liste.push_back(vendeur);
}

// Removes by pointer, not by name: a vendor already replaced can be withdrawn without
// unregistering its successor, and an absent one changes nothing.
void TUtilitairesSAX::RetirerVendeur(TVendeurSax* vendeur) { std::erase(VendeursSax().Vendeurs, vendeur); }

const std::string& TUtilitairesSAX::VendeurParDefaut() { return VendeursSax().ParDefaut; }

void TUtilitairesSAX::DefinirVendeurParDefaut(std::string nom) { VendeursSax().ParDefaut = std::move(nom); }

TEnregistrementVendeursMsXml::TEnregistrementVendeursMsXml() : Generique(std::make_unique<TVendeurMSXMLGenerique>()) {
  TUtilitairesSAX::EnregistrerVendeur(Generique.get());
  // A default chosen before the module starts is kept.
  if (TUtilitairesSAX::VendeurParDefaut().empty()) TUtilitairesSAX::DefinirVendeurParDefaut(Generique->DescriptionRetenue());
}

// The body runs before Generique is freed, so the list is not left with a dangling pointer.
TEnregistrementVendeursMsXml::~TEnregistrementVendeursMsXml() { TUtilitairesSAX::RetirerVendeur(Generique.get()); }

std::span<const TModule> ModulesImportsAdministration() { return modulesImportsAdministration; }

}  // namespace brevanor
