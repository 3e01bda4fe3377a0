#include "netbase/NetBase.h"

#include <algorithm>

#include "core/services/Qo.h"
#include "netbase/ControleBase.h"
#include "netbase/FichierBase.h"
#include "netbase/NetDonnee.h"
#include "platform/Collation.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TNetBase, TObjetEvent)

namespace {

std::map<std::int32_t, TNetBase*> basesParNumero;
std::int32_t numeroBaseCourante = 0;

bool netBaseMemeNom(std::string_view a, std::string_view b) {
  return a.size() == b.size() && platform::ComparerTexteLocale(a, b) == 0;
}

}  // namespace

TVersionLogiciel VersionProgrammeBase() {
  return TVersionLogiciel::Nouvelle("ZOK", BREVANOR_VERSION_MAJEURE, BREVANOR_VERSION_MINEURE, BREVANOR_VERSION_RELEASE,
                                    BREVANOR_VERSION_BUILD);
}

TNetBase::TNetBase(std::string chemin, std::int32_t numero, std::string extension)
    : Chemin(std::move(chemin)), ExtensionControle(std::move(extension)), Numero(numero) {}

TNetBase::~TNetBase() = default;

void TNetBase::Construire() {
  TObjetEvent::Construire();
  VersionCourante = VersionOrigine = VersionProgrammeBase();
  ControleBase = Creer<TNetControleBase>(this, ExtensionControle);
  ControleBase->AffecterChemin(Chemin, false);
  // The base is saved whole: a change reaches the file only when asked for.
  ControleBase->SetEcritureImmediate(false);
  Fichiers.push_back(ControleBase);
  if (Numero >= 0) basesParNumero[Numero] = this;
}

void TNetBase::AvantDestruction() {
  while (!Donnees.empty()) Donnees.back()->Free();  // each takes itself out of the list
  for (auto& [nom, cellule] : Cellules)
    if (cellule != nullptr) TypeQo::DetruireTable(cellule);
  Cellules.clear();
  for (auto it = Fichiers.rbegin(); it != Fichiers.rend(); ++it) (*it)->Free();
  Fichiers.clear();
  ControleBase = nullptr;
  const auto i = basesParNumero.find(Numero);
  if (i != basesParNumero.end() && i->second == this) basesParNumero.erase(i);
  TObjetEvent::AvantDestruction();
}

void TNetBase::SetChemin(const std::string& chemin) {
  Chemin = chemin;
  for (TNetFichier* f : Fichiers) f->AffecterChemin(chemin, false);
}

void TNetBase::DefinirEntete(const TVersionLogiciel& version) { VersionCourante = VersionOrigine = version; }

TNetFichier* TNetBase::Fichier(std::int32_t i) const {
  return i >= 0 && i < NombreFichiers() ? Fichiers[static_cast<std::size_t>(i)] : nullptr;
}

TNetFichier* TNetBase::FichierDeBase(const std::string& extension, TCustomNetDonnee* donnee) {
  auto it = std::find_if(Fichiers.begin(), Fichiers.end(),
                         [&](TNetFichier* f) { return netBaseMemeNom(f->GetExtension(), extension); });
  TNetFichier* f = nullptr;
  if (it != Fichiers.end()) {
    f = *it;
  } else {
    f = Creer<TNetFichier>(this, extension);
    f->AffecterChemin(Chemin, false);
    Fichiers.push_back(f);
  }
  if (donnee != nullptr) f->AjouterDonnee(donnee);
  return f;
}

TCustomNetDonnee* TNetBase::DonneeParNom(const std::string& nom) const {
  for (TCustomNetDonnee* d : Donnees)
    if (netBaseMemeNom(d->GetNom(), nom)) return d;
  return nullptr;
}

void TNetBase::EnregistrerDonnee(TCustomNetDonnee* donnee) { Donnees.push_back(donnee); }

void TNetBase::RetirerDonnee(TCustomNetDonnee* donnee) {
  Donnees.erase(std::remove(Donnees.begin(), Donnees.end(), donnee), Donnees.end());
}

void** TNetBase::CelluleTable(const std::string& nom) { return &Cellules[nom]; }

TResultat* TNetBase::Lire() {
  TResultat* avertissements = nullptr;
  const bool indicateur = ControleBase->GetIndicateurLecture();
  ControleBase->SetIndicateurLecture(false);
  try {
    for (TNetFichier* f : Fichiers)
      if (f == ControleBase || f->NombreDonnees() > 0) TErreur::AjouterA(f->Lire(), avertissements, "Erreur lecture base");
  } catch (...) {
    ControleBase->SetIndicateurLecture(indicateur);
    throw;
  }
  ControleBase->SetIndicateurLecture(indicateur);
  return avertissements;
}

TResultat* TNetBase::Enregistrer() {
  TResultat* erreurs = nullptr;
  for (TNetFichier* f : Fichiers) {
    if (f != ControleBase && f->NombreDonnees() == 0) continue;
    try {
      TErreur::AjouterA(f->Ecrire(), erreurs, "Erreur écriture base");
    } catch (const EExceptionNet& e) {
      TErreur::AjouterA(e.GetResultat() != nullptr ? e.GetResultat() : Creer<TErreur>(e.what()), erreurs,
                        "Erreur écriture base");
    }
  }
  if (erreurs == nullptr) Modifiee = false;
  return erreurs;
}

bool TNetBase::DefinirNomFichier(const std::string& nom, bool enregistrer) {
  SetChemin(nom);
  if (!enregistrer) return true;
  TResultat* r = EcrireFichiers();
  const bool ok = r == nullptr;
  Liberer(r);
  return ok;
}

TNetBase* TNetBase::ParNumero(std::int32_t numero) {
  const auto i = basesParNumero.find(numero);
  return i != basesParNumero.end() ? i->second : nullptr;
}

std::int32_t TNetBase::NumeroCourant() { return numeroBaseCourante; }
void TNetBase::DefinirNumeroCourant(std::int32_t numero) { numeroBaseCourante = numero; }

}  // namespace brevanor
