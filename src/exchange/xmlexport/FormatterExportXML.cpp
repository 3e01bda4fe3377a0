#include "exchange/xmlexport/FormatterExportXML.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "core/objects/Format.h"
#include "core/services/Resultat.h"
#include "exchange/xmlexport/ErreursExportXML.h"
#include "platform/FichiersPartages.h"

namespace brevanor {

BV_DEFINIR_CLASSE_META(TFSExportXML, TCustomFormatSerialisation, TFSExportXML::TMeta)
BV_DEFINIR_CLASSE(TObjetExportableXML, TObjetInterfacable, IExportableXML, ISerializable)
BV_DEFINIR_CLASSE(TFormatterExportXML, TBinaryFormatter, IFormatterExportXML)

namespace {
constexpr const char* MsgNoeudCourantInexistant = "Noeud courant inexistant";
}

IFormatterExportXML& FormatterExportXML(IFormatter* formatter) {
  auto* f = dynamic_cast<IFormatterExportXML*>(formatter);
  if (f == nullptr) throw ExceptionFormatterExportXML("Le formatter n'écrit pas d'export XML");
  return *f;
}

void TFSExportXML::Ecrire(TObject* objet, IFormatter* formatter) {
  auto* io = dynamic_cast<TObjetInterfacable*>(objet);
  IExportableXML* exportable = io != nullptr ? io->Comme<IExportableXML>() : nullptr;
  if (exportable != nullptr) exportable->ExporterXML(formatter);
}

void RefuserLectureExportXML(const TClasseFormatSerialisationMeta* mode) {
  if (mode == &TFSExportXML::ClasseStatique())
    throw ExceptionObjetExportableXML(Formater("Désérialisation au format %s non prévue", {mode->Nom()}));
}

void TObjetExportableXML::Ecrire(IFormatter* formatter, const TClasseFormatSerialisationMeta* mode) {
  if (mode != nullptr) formatter->EcrireObjet(this, mode);
}

void TObjetExportableXML::Lire(IFormatter* formatter, const TClasseFormatSerialisationMeta* mode) {
  RefuserLectureExportXML(mode);
}

TFormatterExportXML::TFormatterExportXML() : Doc(std::make_unique<platform::TDocumentXml>()) {
  Doc->SetVersion("1.0");
  Doc->SetEncodage(Encodage);
}

platform::TElementXml TFormatterExportXML::CreerRacine(std::string_view nom) {
  NoeudCourant = Doc->NouvelleRacine(nom);
  return NoeudCourant;
}

platform::TElementXml TFormatterExportXML::AjouterNoeud(std::string_view nom, std::string_view texte) {
  if (NoeudCourant.EstNul()) throw ExceptionFormatterExportXML(MsgNoeudCourantInexistant);
  platform::TElementXml e = NoeudCourant.AjouterEnfant(nom);
  if (!texte.empty()) e.SetTexte(texte);
  return e;
}

void TFormatterExportXML::DefinirAttribut(std::string_view nom, std::string_view valeur) {
  if (NoeudCourant.EstNul()) throw ExceptionFormatterExportXML(MsgNoeudCourantInexistant);
  NoeudCourant.SetAttribut(nom, valeur);
}

std::string TFormatterExportXML::Texte() const { return Doc->EnTexte(Encodage, Indentation); }

TErreurStatut* TFormatterExportXML::Sauvegarder() {
  std::error_code ec;
  std::string complet = std::filesystem::absolute(NomFichier, ec).string();
  if (ec) complet = NomFichier;
  int erreur = 0;
  if (NomFichier.empty()) {
    erreur = ENOENT;
  } else {
    std::string contenu;
    try {
      contenu = Texte();
    } catch (const platform::EErreurXml&) {
      erreur = EIO;
    }
    if (erreur == 0) erreur = platform::RemplacerFichierSur(NomFichier, contenu, std::string{}).Erreur;
  }
  if (erreur == 0) return nullptr;
  return Creer<TErreurStatut>(complet + ": " + std::strerror(erreur), std::uint8_t{4});
}

}  // namespace brevanor
