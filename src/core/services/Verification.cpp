/*
 * Runs a tree of checks and writes its settings and enumeration values as text. A run enters at
 * the root's Verifier, which keeps the options that the caller asked for and the node accepts,
 * then hands them to each child in list order. Errors come back up gathered under one object, and
 * a stop raised by a child travels up through the options objects. A node that found errors goes
 * through ApresErreurs, so by default it stays silent until it is switched on again.
 */
#include "core/services/Verification.h"

#include <vector>

#include "core/services/Resultat.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TOptionsVerification, TObjetTemporaire)
BV_DEFINIR_CLASSE(TCustomVerifiable, TListeObjetsInterfacable, ITracable, IVerifiable)
BV_DEFINIR_CLASSE(TChaineVerification, TClasseNonInstanciable)
BV_DEFINIR_CLASSE(TChaineType, TClasseNonInstanciable)

namespace {

// Guards the two-element OptionsParType: the enumeration is a plain byte underneath, so a cast
// value such as 2 would index past its end.
bool TypeValide(TypeVerification type) { return type == OV_Globale || type == OV_Partielle; }

}  // namespace

// ---------------------------------------------------------------------------
// TCustomVerifiable

TCustomVerifiable::~TCustomVerifiable() = default;

int TCustomVerifiable::Ajouter(TCustomVerifiable* enfant) {
  if (enfant == nullptr) return -1;
  return TListeObjetsInterfacable::Ajouter(enfant);
}

void TCustomVerifiable::ApresErreurs(TOptionsVerification*, TErreur*) { SetVerificationActive(false); }

TypeOptionsVerification TCustomVerifiable::Options(TypeVerification type) {
  return TypeValide(type) ? OptionsParType[type] : 0;
}

void TCustomVerifiable::SetOptions(TypeVerification type, TypeOptionsVerification options) {
  // The mask drops bits that stand for no option: 0x1F is stored as 0x0F.
  if (TypeValide(type)) OptionsParType[type] = options & ToutesOptionsVerification;
}

void TCustomVerifiable::SetVerificationActive(bool active) {
  // Setting the same value again does not fire the event, and the handler below already reads the
  // new state.
  if (active == VerificationActive) return;
  VerificationActive = active;
  if (SurChangement) SurChangement(this);
}

void TCustomVerifiable::AjouterOptions(TypeVerification type, TypeOptionsVerification options) {
  if (!TypeValide(type)) return;
  // The operands are promoted to int, hence the cast back to a byte. With 0x01 stored, adding 0x12
  // gives 0x13, masked to 0x03.
  OptionsParType[type] = static_cast<TypeOptionsVerification>((OptionsParType[type] | options) & ToutesOptionsVerification);
  for (int i = 0; i < Nombre(); ++i) Enfant(i)->AjouterOptions(type, options);
}

void TCustomVerifiable::RetirerOptions(TypeVerification type, TypeOptionsVerification options) {
  if (!TypeValide(type)) return;
  OptionsParType[type] = static_cast<TypeOptionsVerification>(OptionsParType[type] & ~options);
  for (int i = 0; i < Nombre(); ++i) Enfant(i)->RetirerOptions(type, options);
}

TErreur* TCustomVerifiable::Verifier(TOptionsVerification* options) {
  // A skipped check answers nil just as one without errors does; the result alone does not tell
  // them apart.
  if (!VerificationActive || options == nullptr || options->GetArret()) return nullptr;
  const TypeVerification type = options->GetType();
  // Accepting 0x0D when 0x03 is asked leaves 0x01: correction goes down to the children, stopping
  // on an error does not.
  const TypeOptionsVerification demandees = Options(type) & options->GetOptions();
  if (demandees == 0) return nullptr;
  auto sous = CreerPossede<TOptionsVerification>(type, demandees, false);
  TResultat* resultat = nullptr;
  for (int i = 0; i < Nombre(); ++i) {
    TErreur* r = Enfant(i)->Verifier(sous.get());
    if (r != nullptr) {
      TErreur::AjouterA(r, resultat, "TCustomVerifiable.Verifier");
      // Arret is not needed here: options only narrow on the way down, so a calling node of this
      // kind has the same bit set and leaves its own loop on receiving the error.
      if (sous->Avec(OV_ArretSurErreur)) break;
    }
    if (sous->GetArret()) break;
  }
  options->SetArret(sous->GetArret());
  auto* erreurs = static_cast<TErreur*>(resultat);
  if (erreurs != nullptr) ApresErreurs(options, erreurs);
  return erreurs;
}

std::string TCustomVerifiable::TracerProprietes(TCustomTraceur* traceur) {
  if (!GetTraceActive()) return {};
  if (traceur == nullptr) traceur = TraceurParDefaut();
  std::string r = traceur->EcrireValeur("VerificationActive", VerificationActive ? "True" : "False");
  for (TypeVerification type : {OV_Globale, OV_Partielle})
    r += traceur->EcrireValeur("Options [" + TChaineVerification::TypeVerificationEnTexte(type) + "]",
                               TChaineVerification::OptionsVerificationEnTexte(OptionsParType[type]));
  return r;
}

std::string TCustomVerifiable::TracerContenu(bool detaille, TCustomTraceur* traceur) {
  std::string r;
  for (int i = 0; i < Nombre(); ++i) r += Enfant(i)->Tracer(detaille, traceur);
  return r;
}

// ---------------------------------------------------------------------------
// Names

std::string TChaineVerification::TypeVerificationEnTexte(int type) {
  switch (type) {
    case OV_Globale: return "OV_Globale";
    case OV_Partielle: return "OV_Partielle";
    default: return "Inconnu";
  }
}

std::string TChaineVerification::OptionVerificationEnTexte(int option) {
  // Takes the bit number, not the mask: 3 names OV_AvecMessage, while its mask 8 gives "Inconnu".
  switch (option) {
    case OV_AvecCorrection: return "OV_AvecCorrection";
    case OV_ArretSurErreur: return "OV_ArretSurErreur";
    case OV_AvecTrace: return "OV_AvecTrace";
    case OV_AvecMessage: return "OV_AvecMessage";
    default: return "Inconnu";
  }
}

std::string TChaineVerification::OptionsVerificationEnTexte(TypeOptionsVerification options) {
  return DrapeauxEnTexte(options, OV_AvecCorrection, OV_AvecMessage, OptionVerificationEnTexte);
}

std::string TChaineType::EtatIndexEnTexte(int etat) {
  switch (etat) {
    case EI_Valide: return "EI_Valide";
    case EI_EnChargement: return "EI_EnChargement";
    case EI_Detruite: return "EI_Detruite";
    default: return "Inconnu";
  }
}

std::string TChaineType::RegleUniciteEnTexte(int regle) {
  switch (regle) {
    case ruiSansRegle: return "ruiSansRegle";
    case ruiCleUnique: return "ruiCleUnique";
    case ruiCleUniqueSiNonNulle: return "ruiCleUniqueSiNonNulle";
    default: return "Inconnu";
  }
}

std::string TChaineType::RegleSuppressionEnTexte(int regle) {
  switch (regle) {
    case RSR_Suppression: return "RSR_Suppression";
    case RSR_SuppressionInterdite: return "RSR_SuppressionInterdite";
    case RSR_ValeurParDefaut: return "RSR_ValeurParDefaut";
    default: return "Inconnu";
  }
}

std::string TChaineType::EnsembleOctetsEnTexte(const std::bitset<256>& ensemble) {
  std::vector<std::int32_t> membres;
  // The counter is wider than a byte, which could never reach 256 and would loop forever. Counting
  // upwards gives the increasing order that EnsembleEnTexte expects.
  for (std::int32_t b = 0; b < 256; ++b)
    if (ensemble.test(static_cast<std::size_t>(b))) membres.push_back(b);
  return EnsembleEnTexte(membres);
}

std::string TChaineType::EnsembleEnTexte(std::span<const std::int32_t> membres) {
  return EnPlages(membres);
}

}  // namespace brevanor
