/*
 * Wraps a verifier so that its callers get an answer, with a text kept for errors, instead of
 * exceptions. A single check stops at the first failure, which is then copied on request. A
 * collection passes this object to the run as its collector: the verifier calls EchecCourant back
 * at each failure, and the copy is filed by kind word. The copies own their lists, because the
 * verifier empties its failures as it goes on.
 */
#include "engine/verifier/VerificateurAcces.h"

#include <exception>
#include <stdexcept>

#include "engine/verifier/RessourcesVerificateur.h"

namespace brevanor {

namespace {

// Gives a new list in all cases, left empty when the source is null or has no elements.
TPossede<TTableauIndices> accesCopieListe(const TTableauIndices* source) {
  TPossede<TTableauIndices> l = CreerPossede<TTableauIndices>(16);
  if (source != nullptr && source->GetNombreElements() > 0) l->Assigner(*source);
  return l;
}

// Makes sure that an error has a text to show, even when the exception brings none.
std::string accesTexte(const std::exception& e) {
  const char* t = e.what();
  return t != nullptr && *t != '\0' ? std::string(t) : std::string("TVerificateurAcces : erreur inconnue");
}

}  // namespace

// An exception during the copy does not leave the constructor; the object exists with Variante at
// 0, which CopierEchecCourant tests before giving it out.
TVerificateurEchecAcces::TVerificateurEchecAcces(const TVEchec& e) {
  try {
    Proprietaire = e.Verificateur();
    EnsembleReduit = e.EnsembleReduit;
    TypeEchec = e.TypeEchec;
    GenreRessource = e.GenreRessource;
    Numero = e.Numero;
    Capacite = e.Capacite;
    Domaine = e.Domaine;
    Frequence = e.Frequence;
    HeuresEnJeu = e.HeuresEnJeu;
    HeuresNonPlacees = e.HeuresNonPlacees;
    HeuresNonPlaceesPonderees = e.HeuresNonPlaceesPonderees;
    Reserve = e.Reserve;
    for (int l = 0; l < 2; ++l)
      for (int f = 0; f < 4; ++f) Valeurs[l][f] = e.Valeurs[l][f];
    for (int f = 0; f < 4; ++f) Besoins[f] = e.Besoins[f];
    Cours = accesCopieListe(e.Cours.get());
    Parties = accesCopieListe(e.Parties.get());
    GenreRessourcesLiees = e.GenreRessourcesLiees;
    RessourcesLiees = accesCopieListe(e.RessourcesLiees.get());
    Contraintes = accesCopieListe(e.Contraintes.get());
    Matieres = accesCopieListe(e.Matieres.get());
    Variante = e.Variante;  // last: 0 marks a copy that did not finish
  } catch (const std::exception&) {
    Variante = 0;
  }
}

TVerificateurEchecAcces::~TVerificateurEchecAcces() = default;

// A verifier that cannot be made leaves Verif null and its reason in Erreur; later checks answer
// with that same reason.
TVerificateurAcces::TVerificateurAcces(std::uint32_t base) {
  try {
    Verif = std::make_unique<TVerificateur>(base);
  } catch (const std::exception& e) {
    Verif.reset();
    Erreur = accesTexte(e);
  }
}

TVerificateurAcces::TVerificateurAcces(TContexteApplication& contexte, std::uint32_t base) : TVerificateurAcces(base) {
  Contexte = &contexte;
  if (Verif) Verif->FixerSourceRessources(SourceVerificateur(contexte, static_cast<std::int32_t>(base)));
}

TVerificateurAcces::TVerificateurAcces(std::unique_ptr<TVerificateur> verificateur) : Verif(std::move(verificateur)) {}

// The current copy goes before the verifier, because its Proprietaire was taken from it.
TVerificateurAcces::~TVerificateurAcces() {
  Courant.reset();
  Verif.reset();
  Collecte.reset();
}

void TVerificateurAcces::DefinirRappels(TVerificateur::TRappelProgression progression,
                                        TVerificateur::TRappelInterruption interruption) {
  if (Verif) Verif->AffecterRappels(std::move(progression), std::move(interruption));
}

// The one path by which the checks reach the verifier. A run that answers true becomes SansEchec,
// false becomes Echec, and a standard exception becomes Erreur with its text kept.
template <class F>
TReponseVerification TVerificateurAcces::Executer(F&& run) {
  try {
    if (!Verif) throw std::runtime_error(Erreur.empty() ? "TVerificateurAcces : aucun vérificateur pour cette base" : Erreur);
    // Cleared only once the verifier is known to exist; otherwise the reason kept by the
    // constructor would be lost before it is raised.
    Erreur.clear();
    // The base's engine may have been installed again since the last check.
    if (Contexte != nullptr)
      Verif->FixerSourceRessources(SourceVerificateur(*Contexte, static_cast<std::int32_t>(Verif->Base())));
    return run() ? TReponseVerification::SansEchec : TReponseVerification::Echec;
  } catch (const std::exception& e) {
    Erreur = accesTexte(e);
    return TReponseVerification::Erreur;
  }
}

// The presence of Collecte is what switches CopierEchecCourant from keeping a copy to filing it,
// so it must exist before the run and be gone after it. The caller receives the collection only on
// Echec; after an error, whatever was filed is dropped and the argument stays null.
template <class F>
TReponseVerification TVerificateurAcces::Collecter(std::unique_ptr<TCollecteEchecs>& collecte, F&& run) {
  collecte.reset();
  Collecte = std::make_unique<TCollecteEchecs>();
  const TReponseVerification r = Executer(run);
  if (r == TReponseVerification::Echec) collecte = std::move(Collecte);
  Collecte.reset();
  return r;
}

// The null collector makes the run stop at the first failure, which EchecCourant or
// PrendreEchecCourant can then fetch.
TReponseVerification TVerificateurAcces::VerifierCours(std::uint32_t cours) {
  return Executer([&] { return Verif->ParcourirCours(cours, nullptr); });
}

TReponseVerification TVerificateurAcces::VerifierRessources(std::uint8_t genre, std::uint32_t ressource) {
  return Executer([&] { return Verif->ParcourirRessources(genre, variantev::RessourcesSeules, ressource, nullptr); });
}

TReponseVerification TVerificateurAcces::VerifierProfesseursAvecService(std::uint32_t ressource) {
  return Executer([&] { return Verif->ParcourirRessources(0, variantev::ProfesseursAvecService, ressource, nullptr); });
}

TReponseVerification TVerificateurAcces::VerifierClassesMatieres(std::uint32_t ressource) {
  return Executer([&] { return Verif->ParcourirRessources(2, variantev::ClassesMatieres, ressource, nullptr); });
}

TReponseVerification TVerificateurAcces::CollecterEchecsCours(std::unique_ptr<TCollecteEchecs>& collecte) {
  return Collecter(collecte, [&] { return Verif->ParcourirCours(0, this); });
}

// The number 0 asks for all the resources of the genre, and `this` receives each failure during
// the run.
TReponseVerification TVerificateurAcces::CollecterEchecsRessources(std::uint8_t genre,
                                                                   std::unique_ptr<TCollecteEchecs>& collecte) {
  return Collecter(collecte, [&] { return Verif->ParcourirRessources(genre, variantev::RessourcesSeules, 0, this); });
}

TReponseVerification TVerificateurAcces::CollecterEchecsProfesseurs(std::unique_ptr<TCollecteEchecs>& collecte) {
  return Collecter(collecte, [&] { return Verif->ParcourirRessources(0, variantev::ProfesseursAvecService, 0, this); });
}

TReponseVerification TVerificateurAcces::CollecterEchecsClassesMatieres(std::unique_ptr<TCollecteEchecs>& collecte) {
  return Collecter(collecte, [&] { return Verif->ParcourirRessources(2, variantev::ClassesMatieres, 0, this); });
}

// Drops the former copy first, so a pointer given out earlier ends with this call. Null has
// several meanings: no verifier, no failure, an unfinished copy, or a copy filed in the collection
// under way.
TVerificateurEchecAcces* TVerificateurAcces::CopierEchecCourant() {
  Courant.reset();
  try {
    if (!Verif) return nullptr;
    TVEchec* e = Verif->DernierEchec();
    if (e == nullptr) return nullptr;
    auto copie = std::make_unique<TVerificateurEchecAcces>(*e);
    if (Collecte) {
      (*Collecte)[copie->TypeEchec].push_back(std::move(copie));
      // The collection owns the copy now, and the run that called back does not use the answer.
      return nullptr;
    }
    Courant = std::move(copie);
    return Courant->Variante != 0 ? Courant.get() : nullptr;
  } catch (const std::exception&) {
    return nullptr;
  }
}

// The pointer is lent: this object keeps the copy until the next call or its own end.
TVerificateurEchecAcces* TVerificateurAcces::EchecCourant() { return CopierEchecCourant(); }

// Same copy, but the caller becomes its owner.
std::unique_ptr<TVerificateurEchecAcces> TVerificateurAcces::PrendreEchecCourant() {
  TVerificateurEchecAcces* e = CopierEchecCourant();
  std::unique_ptr<TVerificateurEchecAcces> pris = std::move(Courant);
  // An unfinished copy still sits in Courant although the call answered null, so it is dropped
  // here and not handed over.
  if (e == nullptr) pris.reset();
  return pris;
}

// Bit 1 stands for the courses' unavailabilities and bit 2 for the resources' hard ones: 0 for
// neither, 3 for both.
std::uint8_t ModeIndisponibilite(TypeDiagnostics ensemble) {
  const bool cours = ensemble.Contient(DiagIndisponibiliteCours);
  const bool dure = ensemble.Contient(DiagIndisponibiliteDureRessource);
  return static_cast<std::uint8_t>((cours ? 1 : 0) + (dure ? 2 : 0));
}

}  // namespace brevanor
