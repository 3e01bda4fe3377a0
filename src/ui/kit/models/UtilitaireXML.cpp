#include "ui/kit/models/UtilitaireXML.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <typeinfo>
#include <vector>

#include "core/objects/Format.h"
#include "core/objects/Trace.h"
#include "core/objects/Traduction.h"
#include "core/services/ChangementDeLangue.h"
#include "core/services/Resultat.h"
#include "platform/Flux.h"
#include "platform/LectureFichier.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_CreationDocument{"UtilitaireXML_RS_CreationDocument",
                                                 "Impossible de créer un objet IXMLDocument"};
constexpr TChaineDeRessource RS_InitialisationDocument{"UtilitaireXML_RS_InitialisationDocument",
                                                       "L'initialisation du document a échoué"};
constexpr TChaineDeRessource RS_InitialisationValidation{"UtilitaireXML_RS_InitialisationValidation",
                                                         "L'initialisation de la validation a échoué"};
constexpr TChaineDeRessource RS_SchemaNonAjoute{"UtilitaireXML_RS_SchemaNonAjoute", "Le schéma n'a pas pu étre ajouté"};
constexpr TChaineDeRessource RS_ValideParSchema{"UtilitaireXML_RS_ValideParSchema", "Validé par le schéma : "};
constexpr TChaineDeRessource RS_ErreurStatutLigne{"UtilitaireXML_RS_ErreurStatutLigne", "ErreurStatut ligne %d"};
constexpr TChaineDeRessource RS_ErreurLigne{"UtilitaireXML_RS_ErreurLigne", "Erreur ligne %d"};
constexpr TChaineDeRessource RS_Raison{"UtilitaireXML_RS_Raison", "Raison %s"};
constexpr TChaineDeRessource RS_Code{"UtilitaireXML_RS_Code", "Code %d "};
constexpr TChaineDeRessource RS_AjoutSchema{"UtilitaireXML_RS_AjoutSchema", "Statut dans l'ajout du schema : "};
constexpr TChaineDeRessource RS_AjoutNoeud{"UtilitaireXML_RS_AjoutNoeud", "L'ajout du noeud %s à échoué"};
constexpr TChaineDeRessource RS_AjoutAttribut{"UtilitaireXML_RS_AjoutAttribut", "L'ajout de l'attribut %s à échoué"};
constexpr TChaineDeRessource RS_AjoutElement{"UtilitaireXML_RS_AjoutElement", "L'ajout de l'element %s à échoué"};
constexpr TChaineDeRessource RS_SuppressionElement{"UtilitaireXML_RS_SuppressionElement",
                                                   "La suppression de l'element %s à échoué"};

// The namespace of the schema instance attributes.
constexpr const char* EspaceXsi = "http://www.w3.org/2001/XMLSchema-instance";

TErreurStatut* utilitaireErreur(std::string texte, std::uint8_t statut) {
  return Creer<TErreurStatut>(std::move(texte), statut);
}

TErreurStatut* utilitaireErreurNommee(const TChaineDeRessource& modele, std::string_view nom) {
  return utilitaireErreur(Formater(TexteRessource(modele), {std::string(nom)}), TUtilitaireXML::StatutErreurDocument);
}

// The translated pattern of the key filled with the reason and the line.
std::string utilitaireTexteErreur(std::string_view cle, const std::string& raison, long ligne) {
  return Formater(TexteTraduit(cle), {raison, static_cast<std::int64_t>(ligne)});
}

// The three lines of an XML error: line, reason and code.
void utilitaireTracerErreurXml(const TChaineDeRessource& ligne, const platform::EErreurXml& e, TCustomTraceur* t) {
  TUtilitaireXML::Tracer(Formater(TexteRessource(ligne), {static_cast<std::int64_t>(e.Ligne)}), t);
  TUtilitaireXML::Tracer(Formater(TexteRessource(RS_Raison), {std::string(e.what())}), t);
  TUtilitaireXML::Tracer(Formater(TexteRessource(RS_Code), {static_cast<std::int64_t>(e.Code)}), t);
}

// The class name of an exception, without its namespace.
std::string utilitaireNomClasse(const std::exception& e) {
  int etat = 0;
  char* nom = abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &etat);
  std::string r = etat == 0 && nom != nullptr ? nom : typeid(e).name();
  std::free(nom);
  const std::size_t fin = r.rfind("::");
  return fin == std::string::npos ? r : r.substr(fin + 2);
}

// The reference a root gives of its schema: its schema location, else its location without
// namespace; empty when it gives none.
std::string utilitaireReferenceSchema(const platform::TElementXml& racine) {
  if (auto s = racine.AttributNs(EspaceXsi, "schemaLocation")) return *s;
  return racine.AttributNs(EspaceXsi, "noNamespaceSchemaLocation").value_or(std::string());
}

TErreurStatut* utilitaireIntrouvable(const std::string& nomFichier) {
  return utilitaireErreur(Formater(TexteTraduit("UtilitaireXMLFichierIntrouvable"), {nomFichier}),
                          TUtilitaireXML::StatutErreurXml);
}

void utilitaireTracerErreur(TErreurStatut* erreur, TCustomTraceur* traceur) {
  if (erreur != nullptr) TUtilitaireXML::Tracer(erreur->Message(), traceur);
}

}  // namespace

TErreurStatut* TUtilitaireXML::CreerDocument(std::unique_ptr<platform::TDocumentXml>& document) {
  document.reset();
  try {
    document = std::make_unique<platform::TDocumentXml>();
    return nullptr;
  } catch (const std::exception&) {
    return utilitaireErreur(TexteRessource(RS_CreationDocument), StatutErreurDocument);
  }
}

TErreurStatut* TUtilitaireXML::ChargerDocument(const std::string& nomFichier, platform::TDocumentXml& document,
                                               TCustomTraceur* traceur) {
  TErreurStatut* erreur = VerifierExistenceFichier(nomFichier);
  if (erreur != nullptr)
    utilitaireTracerErreur(erreur, traceur);
  else
    erreur = InitialiserDocument(document);
  if (erreur != nullptr) {
    Tracer(TexteRessource(RS_InitialisationDocument), traceur);
    return erreur;
  }
  try {
    document.Charger(platform::LireFichierEntier(nomFichier));
    return nullptr;
  } catch (const platform::EErreurXml& e) {
    utilitaireTracerErreurXml(RS_ErreurStatutLigne, e, traceur);
    return utilitaireErreur(utilitaireTexteErreur("UtilitaireXMLErreurChargement", e.what(), e.Ligne), StatutErreurXml);
  } catch (const std::exception& e) {
    erreur = utilitaireErreur(utilitaireTexteErreur("UtilitaireXMLErreurChargement", e.what(), 0), StatutErreurXml);
    utilitaireTracerErreur(erreur, traceur);
    return erreur;
  }
}

TErreurStatut* TUtilitaireXML::ValiderParSchema(const platform::TDocumentXml& document, const std::string& nomSchema,
                                                TCustomTraceur* traceur) {
  // A name that is not a plain file name names no schema of the data folder.
  const std::string chemin = CheminSchema(nomSchema);
  if (TErreurStatut* absent = chemin.empty() ? utilitaireIntrouvable(nomSchema) : VerifierExistenceFichier(chemin)) {
    utilitaireTracerErreur(absent, traceur);
    return absent;
  }
  try {
    platform::TDocumentXml copie;
    copie.Charger(document.EnTexte());
    if (TErreurStatut* e = AjouterSchema(copie, nomSchema)) {
      Tracer(TexteRessource(RS_SchemaNonAjoute), traceur);
      return e;
    }
    if (TErreurStatut* e = InitialiserValidation(copie)) {
      Tracer(TexteRessource(RS_InitialisationValidation), traceur);
      return e;
    }
    const std::string version = copie.Version(), encodage = copie.Encodage();
    try {
      copie.Charger(copie.EnTexte());
    } catch (const platform::EErreurXml& e) {
      utilitaireTracerErreurXml(RS_ErreurLigne, e, traceur);
      return utilitaireErreur(utilitaireTexteErreur("UtilitaireXMLErreurValidation", e.what(), e.Ligne),
                              StatutErreurXml);
    }
    copie.SetVersion(version);
    copie.SetEncodage(encodage);
    Tracer(TexteRessource(RS_ValideParSchema) + utilitaireReferenceSchema(copie.Racine()), traceur);
    return nullptr;
  } catch (const std::exception& e) {
    TErreurStatut* erreur =
        utilitaireErreur(utilitaireTexteErreur("UtilitaireXMLErreurChargement", e.what(), 0), StatutErreurDocument);
    utilitaireTracerErreur(erreur, traceur);
    return erreur;
  }
}

TErreurStatut* TUtilitaireXML::AjouterSchema(platform::TDocumentXml& document, const std::string& nomSchema) {
  try {
    platform::TElementXml racine = document.Racine();
    const std::string chemin = CheminSchema(nomSchema);
    if (racine.EstNul() || chemin.empty()) throw std::invalid_argument("Document ou schéma absent");
    auto schema = std::make_shared<const platform::TSchemaXml>(platform::LireFichierEntier(chemin));
    const std::string cible = schema->EspaceDeNomsCible();
    const std::string reference = utilitaireReferenceSchema(racine);
    if (reference != nomSchema) {
      if (reference.empty()) {
        if (!cible.empty()) racine.DeclarerEspaceDeNoms("", cible);
        racine.DeclarerEspaceDeNoms("xsi", EspaceXsi);
      }
      if (!cible.empty()) {
        std::string url;
        CheminVersURL(chemin, url);
        racine.SetAttributNs(EspaceXsi, "xsi:schemaLocation", cible + " " + url);
      } else {
        racine.SetAttributNs(EspaceXsi, "xsi:noNamespaceSchemaLocation", nomSchema);
      }
    }
    document.SetSchema(std::move(schema));
    return nullptr;
  } catch (const std::exception& e) {
    return utilitaireErreur(TexteRessource(RS_AjoutSchema) + utilitaireNomClasse(e), StatutErreurDocument);
  }
}

TErreurStatut* TUtilitaireXML::InitialiserDocument(platform::TDocumentXml& document) {
  document.SetValidationALaLecture(false);
  return nullptr;
}

TErreurStatut* TUtilitaireXML::InitialiserValidation(platform::TDocumentXml& document) {
  if (document.Schema() == nullptr)
    return utilitaireErreur(TexteRessource(RS_InitialisationValidation), StatutErreurDocument);
  document.SetValidationALaLecture(true);
  return nullptr;
}

void TUtilitaireXML::CreerRacine(platform::TDocumentXml& document, std::string_view nomRacine,
                                 std::string_view version, std::string_view encodage, platform::TElementXml& racine) {
  document.SetVersion(version);
  document.SetEncodage(encodage);
  racine = document.NouvelleRacine(nomRacine);
}

TErreurStatut* TUtilitaireXML::VerifierExistenceFichier(const std::string& nomFichier) {
  return platform::FichierExiste(nomFichier) ? nullptr : utilitaireIntrouvable(nomFichier);
}

void TUtilitaireXML::Tracer(std::string_view message, TCustomTraceur* traceur) {
  if (traceur != nullptr) (void)traceur->Ecrire(message);
}

TErreurStatut* TUtilitaireXML::AjouterNoeud(platform::TElementXml parent, std::string_view nom,
                                            platform::TElementXml& noeud) {
  try {
    noeud = parent.AjouterEnfant(nom);
    if (!noeud.EstNul()) return nullptr;
  } catch (const std::exception&) {
    noeud = {};
  }
  return utilitaireErreurNommee(RS_AjoutNoeud, nom);
}

TErreurStatut* TUtilitaireXML::AjouterAttribut(platform::TElementXml noeud, std::string_view nom,
                                               std::string_view texte) {
  try {
    noeud.SetAttribut(nom, texte);
    if (noeud.Attribut(nom)) return nullptr;
  } catch (const std::exception&) {
  }
  return utilitaireErreurNommee(RS_AjoutAttribut, nom);
}

TErreurStatut* TUtilitaireXML::AjouterElement(platform::TElementXml parent, std::string_view nom,
                                              std::string_view valeur) {
  try {
    platform::TElementXml element = parent.AjouterEnfant(nom);
    if (!element.EstNul()) {
      element.SetTexte(valeur);
      return nullptr;
    }
  } catch (const std::exception&) {
  }
  return utilitaireErreurNommee(RS_AjoutElement, nom);
}

std::string TUtilitaireXML::LireAttribut(platform::TElementXml noeud, std::string_view nom) {
  if (noeud.EstNul()) return {};
  return noeud.Attribut(nom).value_or(std::string());
}

TErreurStatut* TUtilitaireXML::SupprimerNoeud(platform::TElementXml& noeud) {
  const std::string nom = noeud.Nom();
  try {
    noeud.Supprimer();
    return nullptr;
  } catch (const std::exception&) {
    return utilitaireErreurNommee(RS_SuppressionElement, nom);
  }
}

void TUtilitaireXML::CompterNoeuds(platform::TElementXml noeud, std::int64_t& nombre) {
  // Walked with a list of its own: a document made in memory may nest deeper than the stack.
  std::vector<platform::TElementXml> aCompter{noeud};
  while (!aCompter.empty()) {
    const platform::TElementXml n = aCompter.back();
    aCompter.pop_back();
    nombre += static_cast<std::int64_t>(n.NombreAttributs());
    if (n.SeulEnfantTexte()) continue;
    nombre += static_cast<std::int64_t>(n.NombreEnfants());
    // Texts, comments and instructions have neither attributes nor children.
    for (const platform::TElementXml& enfant : n.Enfants()) aCompter.push_back(enfant);
  }
}

void TUtilitaireXML::CheminVersURL(const std::string& nomFichier, std::string& url) {
  std::string chemin = nomFichier;
  std::string lecteur;
  const bool avecLecteur = chemin.size() >= 2 && chemin[1] == ':' &&
                           ((chemin[0] >= 'A' && chemin[0] <= 'Z') || (chemin[0] >= 'a' && chemin[0] <= 'z'));
  if (avecLecteur) {
    // A path of the platform's other form: its separators are "\", its drive kept as it is.
    for (char& c : chemin)
      if (c == '\\') c = '/';
    lecteur = chemin.substr(0, 2);
    chemin.erase(0, 2);
  } else {
    std::error_code ec;
    const std::filesystem::path complet = std::filesystem::absolute(chemin, ec);
    if (!ec) chemin = complet.lexically_normal().string();
  }
  // The extension: what follows the last dot of the last part.
  std::string extension;
  const std::size_t barre = chemin.rfind('/');
  const std::size_t point = chemin.rfind('.');
  if (point != std::string::npos && (barre == std::string::npos || point > barre)) {
    extension = chemin.substr(point);
    chemin.erase(point);
  }
  url = "file://";
  if (avecLecteur) url += "/" + lecteur;
  std::size_t debut = 0;
  while (debut <= chemin.size()) {
    std::size_t fin = chemin.find('/', debut);
    if (fin == std::string::npos) fin = chemin.size();
    if (fin > debut) {
      std::string partie;
      EncoderURL(std::string_view(chemin).substr(debut, fin - debut), partie);
      url += "/" + partie;
    }
    debut = fin + 1;
  }
  url += extension;
}

void TUtilitaireXML::EncoderURL(std::string_view texte, std::string& resultat) {
  static constexpr char hexa[] = "0123456789ABCDEF";
  resultat.clear();
  for (const char c : texte) {
    const auto o = static_cast<unsigned char>(c);
    if ((o >= 'A' && o <= 'Z') || (o >= 'a' && o <= 'z') || (o >= '0' && o <= '9')) {
      resultat += c;
    } else {
      resultat += '%';
      resultat += hexa[o >> 4];
      resultat += hexa[o & 0xF];
    }
  }
}

std::string TUtilitaireXML::CheminSchema(const std::string& nomSchema) {
  if (nomSchema.empty() || nomSchema == "." || nomSchema == ".." || nomSchema.find('/') != std::string::npos ||
      nomSchema.find('\0') != std::string::npos)
    return {};
  const std::string dossier = TImplChangementDeLangue::RepertoireExecutable();
  if (dossier.empty()) return {};
  return (std::filesystem::path(dossier) / nomSchema).string();
}

}  // namespace brevanor
