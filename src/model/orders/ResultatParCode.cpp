/*
 * Carries errors as three numbers (module, secondary code, record number) and turns them into
 * messages, trees of sub-results and exceptions. EstSucces is the gate: it sorts success from
 * error and converts another kind of result by wrapping it, and Succes, CumulerResultat,
 * AjouterSiErreur and LeverSiErreur build on it. Message picks its text from the common table or
 * the module table by the secondary code. TExceptionResultatParCode keeps its own copy of the
 * three numbers, which ResultatParCode gives back as a new result. The debug switch is shared by
 * the whole program and makes Succes trace errors.
 */
#include "model/orders/ResultatParCode.h"

#include <array>

#include "core/objects/Traduction.h"
#include "platform/Debogueur.h"

namespace brevanor {

namespace {
// The index closing each entry (0, 1, 2) is the one Construire passes to SetCardinal, so the two
// must change together.
constexpr TProprieteDeclaree proprietesResultat[] = {{"Code", "Cardinal", tkInteger, nullptr, true, 0},
                                                      {"CodeSecondaire", "Cardinal", tkInteger, nullptr, true, 1},
                                                      {"Numero", "Cardinal", tkInteger, nullptr, true, 2}};
}  // namespace

BV_DEFINIR_CLASSE_COMPLETE(TResultatParCode, TResultat, ::brevanor::TClasse, proprietesResultat, IResultatParCode)
BV_DEFINIR_CLASSE(TExceptionResultatParCode, TObjetException, IErreurADeclencher)

namespace {

// These messages go through TexteRessource when they are asked for; the other common messages are
// plain texts in the table below.
constexpr TChaineDeRessource RS_OrdreErreurTableau{"ResultatParCode_RS_OrdreErreurTableau",
                                                   "Erreur(s) sur traitement tableau"};
constexpr TChaineDeRessource RS_OrdreSurArticleInexistant{"ResultatParCode_RS_OrdreSurArticleInexistant",
                                                          "Element inexistant"};
constexpr TChaineDeRessource RS_OrdreModificationImpossible{"ResultatParCode_RS_OrdreModificationImpossible",
                                                            "Modification impossible"};
constexpr TChaineDeRessource RS_OrdreCreationImpossible{"ResultatParCode_RS_OrdreCreationImpossible",
                                                        "Création impossible"};
constexpr TChaineDeRessource RS_TraitementPostCreationImpossible{
    "ResultatParCode_RS_TraitementPostCreationImpossible", "Traitements post-création en erreur"};
constexpr TChaineDeRessource RS_CreationDefautImpossible{"ResultatParCode_RS_CreationDefautImpossible",
                                                         "Création articles par défaut en erreur"};
constexpr TChaineDeRessource RS_OrdreModificationDefautImpossible{
    "ResultatParCode_RS_OrdreModificationDefautImpossible", "Modification de cet élément interdite"};
constexpr TChaineDeRessource RS_OrdreSuppressionImpossible{"ResultatParCode_RS_OrdreSuppressionImpossible",
                                                           "Suppression impossible"};
constexpr TChaineDeRessource RS_OrdreSurArticleExistant{"ResultatParCode_RS_OrdreSurArticleExistant",
                                                        "Element existant"};
constexpr TChaineDeRessource RS_OrdreSuppressionDefautImpossible{
    "ResultatParCode_RS_OrdreSuppressionDefautImpossible", "Suppression de cet élément interdite"};
constexpr TChaineDeRessource RS_OrdreParametresErreurEcriture{"ResultatParCode_RS_OrdreParametresErreurEcriture",
                                                              "Impossible de sauver les paramètres"};

// Each entry sets one of Ressource and Texte and leaves the other null. MessageCommun looks at
// Ressource first and builds a string from Texte otherwise, so an entry with both null would be
// undefined behaviour.
struct TMessageCommun {
  std::uint32_t Code;
  const TChaineDeRessource* Ressource;
  const char* Texte;
};

// The common codes that have a message; the others have none.
constexpr TMessageCommun messagesCommuns[] = {
    {1, &RS_OrdreErreurTableau, nullptr},
    {3, &RS_OrdreSurArticleInexistant, nullptr},
    {4, &RS_OrdreModificationImpossible, nullptr},
    {5, &RS_OrdreCreationImpossible, nullptr},
    {6, &RS_TraitementPostCreationImpossible, nullptr},
    {7, &RS_CreationDefautImpossible, nullptr},
    {8, &RS_OrdreModificationDefautImpossible, nullptr},
    {9, &RS_OrdreSuppressionImpossible, nullptr},
    {11, nullptr, "Entité référencée inexistante"},
    {12, nullptr, "Professeur référencé inexistant"},
    {13, nullptr, "Classe référencée inexistante"},
    {14, nullptr, "Responsable référencé inexistant"},
    {15, nullptr, "Eleve référencé inexistant"},
    {16, nullptr, "Groupe référencé inexistant"},
    {17, nullptr, "Division référencée inexistante"},
    {18, nullptr, "Calendrier inexistant"},
    {19, nullptr, "Structure classe prev inexistante"},
    {20, nullptr, "Classe prévisionnelle inexistante"},
    {21, nullptr, "ServiceClassePrev inexistant"},
    {22, nullptr, "Service prévisionnel inexistant"},
    {23, nullptr, "Alignement prévisionnel inexistant"},
    {24, nullptr, "Structure prévisionnel inexistante"},
    {25, nullptr, "Service de répartition inexistant"},
    {26, nullptr, "MEF inexistant"},
    {27, nullptr, "Matière inexistante"},
    {28, nullptr, "Période Inexistante"},
    {29, nullptr, "Alternance inexistante"},
    {30, nullptr, "Cours référencé inexistant"},
    {31, nullptr, "RelationMatiereMef inexistante"},
    {32, nullptr, "Alignement prévisionnel inexistant"},
    {33, nullptr, "Discipline inexistante"},
    {34, nullptr, "Pondération inexistante"},
    {35, nullptr, "Niveau inexistant"},
    {36, nullptr, "Modalité de cours inexistante"},
    {37, &RS_OrdreSurArticleExistant, nullptr},
    {38, &RS_OrdreSuppressionDefautImpossible, nullptr},
    {39, nullptr, "Salle inexistante"},
    {40, nullptr, "SessionRencontre référencé inexistante"},
    {41, nullptr, "Professeur inexistant"},
    {42, nullptr, "Ressource inexistante "},
    {43, nullptr, "Ressource inexistante"},
    {44, nullptr, "Eleve référencé inexistant"},
    {45, nullptr, "ServiceGEP référencé inexistant"},
    {46, nullptr, "Element famille référencé inexistant"},
    {47, nullptr, "SousFamille référencé inexistante"},
    {48, nullptr, "Famille référencé inexistante"},
    {49, nullptr, "PartieDeClasse référencée inexistante"},
    {51, nullptr, "ElementDuGenreRencontre référencé inexistante"},
    {52, nullptr, "Responsable référencé inexistant"},
    {53, nullptr, "Rencontre référencée inexistante"},
    {54, nullptr, "Classe référencée inexistante"},
    {55, nullptr, "GroupeDeSalles référencé inexistant"},
    {56, nullptr, "Conseil de classe inexistant"},
    {58, nullptr, "SessionConseil référencée inexistante"},
    {59, nullptr, "Parente ou statut du cours non prévu pour ce traitement"},
    {60, nullptr, "Civilite inexistante"},
    {61, nullptr, "Grade inexistant"},
    {62, nullptr, "Ville inexistante"},
    {63, nullptr, "Provenance inexistante"},
    {64, nullptr, "MotifSortie inexistant"},
    {65, nullptr, "StatutEleve inexistant"},
    {66, nullptr, "Situation inexistante"},
    {67, nullptr, "Profession inexistante"},
    {68, nullptr, "LienParente inexistant"},
    {69, nullptr, "Pays inexistant"},
    {70, nullptr, "Regime inexistant"},
    {71, nullptr, "RegimeSorite inexistant"},
    {72, nullptr, "Lieu inexistant"},
    {73, nullptr, "ArticleDispo référencé inexistant"},
    {74, nullptr, "Modalité affectation inexistante"},
    {75, nullptr, "Modalité service inexistante"},
    {76, nullptr, "Fonction prof inexistante"},
    {77, nullptr, "Nature support inexistante"},
    {78, nullptr, "AHE Inexistant"},
    {79, nullptr, "Partition inexistante"},
    {80, nullptr, "Matiere GEP Inexistante"},
    {81, nullptr, "Modalite GEP Inexistante"},
    {82, nullptr, "Professeur GEP Inexistant"},
    {83, nullptr, "Groupe GEP Inexistant"},
    {84, nullptr, "Discipline GEP Inexistante"},
    {85, nullptr, "Etablissement GEP Inexistant"},
    {86, nullptr, "EleveGEP Inexistant"},
    {87, nullptr, "Division GEP Inexistante"},
    {88, nullptr, "MEF GEP Inexistante"},
    {89, nullptr, "Motif absence inexistant"},
    {90, nullptr, "ResponsablesEleveGEP Inexistante"},
    {91, nullptr, "Periode Session Conseil Inexistante"},
    {92, nullptr, "Responsable GEP1 inexistant"},
    {93, nullptr, "Responsable GEP2 inexistant"},
    {94, nullptr, "Site inexistant"},
    {95, nullptr, "Responsable GEP2 inexistant"},
    {96, nullptr, "Code MEF Stat4 Inexistant"},
    {97, nullptr, "Contrat inexistant"},
    {98, nullptr, "Genre Etablissement Inexistant"},
    {99, nullptr, "Etablissement Inexistant"},
    {100, nullptr, "Statut Inexistant"},
    {101, nullptr, "Etablissement VS Inexistant"},
    {102, nullptr, "IndisponibiliteParticipantConseil inexistante"},
    {103, nullptr, "IndisponibiliteConseil inexistante"},
    {104, nullptr, "Etiquette Cours Inexistante"},
    {105, nullptr, "RelationCoursRessource non supprimable"},
    {130, &RS_OrdreParametresErreurEcriture, nullptr},
    {131, nullptr, "Responsables 1 et 2 identiques"},
};

// Codes above 131 mean something only together with their module: 132 has one text for module 2
// and another for module 151.
struct TMessageModule {
  std::uint32_t Module;
  std::uint32_t Code;
  const char* Texte;
};
constexpr TMessageModule messagesModules[] = {
    {2, 132, "Erreur lors de la reconstruction de l'ordre (déserialisation nom de la table)"},
    {151, 132, "Suppression impossible"},
    {151, 133, "Site de départ inexistant"},
    {151, 134, "Site d'arrivée inexistant"},
    {151, 135, "Erreur dans le traitement de création des trajets"},
};

// Searches the table from the start and answers an empty text for a code without an entry, such as
// 2, 10, 50 or 57.
std::string MessageCommun(std::uint32_t code) {
  for (const TMessageCommun& m : messagesCommuns)
    if (m.Code == code) return m.Ressource != nullptr ? TexteRessource(*m.Ressource) : std::string(m.Texte);
  return {};
}

// Off until DefinirOptionDebug turns it on.
bool optionDebug = false;

}  // namespace

bool OptionDebug() { return optionDebug; }
void DefinirOptionDebug(bool actif) { optionDebug = actif; }

// ---------------------------------------------------------------------------

void TResultatParCode::Construire() {
  TResultat::Construire();
  // Moves the held initial values into the published properties, in the order of
  // proprietesResultat.
  SetCardinal(0, ValeursInitiales.Code);
  SetCardinal(1, ValeursInitiales.CodeSecondaire);
  SetCardinal(2, ValeursInitiales.Numero);
}

// Module code 1 marks a wrapper: Message then answers with the wrapped result's own message. The
// wrapper has no secondary code and no record number.
TResultatParCode* TResultatParCode::CreerSurResultat(TResultat* resultat) {
  auto* r = Creer<TResultatParCode>(1u, 0u, NumeroAucun);
  r->ResultatEnveloppe = resultat;
  return r;
}

// Copies the three numbers only: sub-results and a wrapped result stay behind. A nil source gives
// (0, 0, NumeroAucun), which by itself is no error code.
TResultatParCode* TResultatParCode::CreerCopie(IResultatParCode* autre, bool temporaire) {
  if (autre == nullptr) return Creer<TResultatParCode>(0u, 0u, NumeroAucun, temporaire);
  return Creer<TResultatParCode>(autre->GetCode(), autre->GetCodeSecondaire(), autre->GetNumero(), temporaire);
}

// For callers that cannot let an exception pass: a failed read counts as 0, which is neither a
// common nor a module code.
std::uint32_t TResultatParCode::GetCodeSecondaireSur() {
  try {
    return GetCodeSecondaire();
  } catch (...) {
    return 0;
  }
}

bool TResultatParCode::EstCodeCommun() {
  const std::uint32_t c = GetCodeSecondaire();
  // The bound 131 splits the codes: 131 is still common, 132 belongs to a module. EstCodeModule
  // and Message use the same bound, so the three must agree.
  return c >= 1 && c <= 131;
}

bool TResultatParCode::EstCodeModule() { return GetCodeSecondaire() > 131; }

bool TResultatParCode::EstConteneur() {
  // A container has no error of its own and only holds others: module 0, no record number, at
  // least one sub-result. EstErreur still counts it as an error because of its sub-results.
  return GetCode() == 0 && GetNumero() == NumeroAucun && NombreResultats() > 0;
}

// The inherited message is the fallback, taken first so that it is at hand if a read below throws.
// Examples: (151, 27) gives the common "Matière inexistante", (151, 133) gives "Site de départ
// inexistant", and (151, 140) has no entry and falls back to the inherited message.
std::string TResultatParCode::Message() {
  std::string m = TResultat::Message();
  try {
    const std::uint32_t code = GetCode();
    if (code == 0) return m;
    // Decided before the secondary code is looked at, so a result of module 1 never takes a text
    // from the tables.
    if (code == 1) return ResultatEnveloppe != nullptr ? ResultatEnveloppe->Message() : m;
    const std::uint32_t secondaire = GetCodeSecondaire();
    // A common code without an entry answers an empty text here, not the inherited message.
    if (secondaire >= 1 && secondaire <= 131) return MessageCommun(secondaire);
    for (const TMessageModule& mm : messagesModules)
      if (mm.Module == code && mm.Code == secondaire) return mm.Texte;
  } catch (...) {
  }
  return m;
}

// One sub-result is enough to make an error, even with module 0.
bool TResultatParCode::EstErreur() { return GetCode() != 0 || NombreResultats() > 0 || TResultat::EstErreur(); }

void TResultatParCode::Lever() {
  // The exception copies the three numbers while it is built, so it does not depend on this object
  // afterwards; the sub-results do not travel with it.
  if (EstErreur()) throw EObjetException(Creer<TExceptionResultatParCode>(static_cast<IResultatParCode*>(this)));
  TResultat::Lever();
}

// Writes this result's line, then its sub-results depth first, each level two dashes deeper: 0, 2,
// 4. With debogueur, each line also goes to the debugger as it is made, parents before children.
std::string TResultatParCode::EnTexteDetaille(std::int32_t indentation, bool debogueur) {
  std::string ligne(static_cast<std::size_t>(std::max(indentation, 0)), '-');
  ligne += " Module = " + std::to_string(GetCode()) + " Code = " + std::to_string(GetCodeSecondaire()) +
           " Num(du traiter)= " + std::to_string(GetNumero()) + " " + Message();
  if (debogueur) {
    // Only the root line gets this prefix. It is added before ligne is copied to texte, so the
    // returned text has it too.
    if (indentation == 0) ligne = "!!Erreur resultat par code " + ligne;
    platform::SortieDebogueur(ligne);
  }
  std::string texte = ligne;
  for (std::int32_t i = 0; i < NombreResultats(); ++i) {
    TResultat* fils = Resultat(i);
    auto* code = fils != nullptr ? fils->Comme<IResultatParCode>() : nullptr;
    // Added before the type is known, so a sub-result of another kind leaves an empty line.
    texte += "\r\n";
    if (code != nullptr) texte += code->EnTexteDetaille(indentation + 2, debogueur);
  }
  return texte;
}

void TResultatParCode::AjouterSousResultat(TResultat* resultat) {
  // A nil result, or one without a node, is left out without a word to the caller.
  if (resultat != nullptr && resultat->Noeud() != nullptr) AjouterResultat(resultat);
}

namespace {
// Keeps the object when it already has this type and wraps it otherwise. EstSucces calls it only
// with a result that is not nil.
TResultatParCode* Convertir(TResultat* resultat) {
  if (auto* r = dynamic_cast<TResultatParCode*>(resultat)) return r;
  return TResultatParCode::CreerSurResultat(resultat);
}
}  // namespace

// No result and a result that is not an error both count as success, and then sortie is nil: a
// successful result is not handed out. With a nil sortie nothing is converted or created.
bool TResultatParCode::EstSucces(TResultat* resultat, TResultatParCode** sortie) {
  if (sortie != nullptr) *sortie = nullptr;
  if (resultat == nullptr || !resultat->EstErreur()) return true;
  if (sortie != nullptr) *sortie = Convertir(resultat);
  return false;
}

bool TResultatParCode::Succes(TResultat* resultat, TResultatParCode** sortie) {
  // A local place is used even when the caller gave none, because the trace below needs the
  // converted error.
  TResultatParCode* r = nullptr;
  const bool succes = EstSucces(resultat, &r);
  if (!succes && OptionDebug()) {
    try {
      // Called for its debugger output; the text is dropped. Exceptions are swallowed so that
      // tracing cannot change the answer.
      r->EnTexteDetaille(0, true);
    } catch (...) {
    }
  }
  if (sortie != nullptr) *sortie = r;
  return succes;
}

// The first error itself becomes the accumulated result and later ones go under it: errors A, B
// and C end as A with B and C as sub-results. Successes leave cumul alone.
bool CumulerResultat(TResultat* resultat, TResultatParCode*& cumul) {
  TResultatParCode* r = nullptr;
  if (TResultatParCode::EstSucces(resultat, &r)) return true;
  if (cumul == nullptr)
    cumul = r;
  else
    cumul->AjouterSousResultat(r);
  return false;
}

bool TResultatParCode::AjouterSiErreur(TResultat* resultat, TResultatParCode*& cumul, std::uint32_t code,
                                       std::uint32_t codeSecondaire, std::uint32_t numero) {
  TResultatParCode* r = nullptr;
  if (EstSucces(resultat, &r)) return true;
  // Unlike CumulerResultat, a parent is made for the errors, so the first one is a sub-result too.
  // It is created on the first error only: once cumul exists, the code, codeSecondaire and numero
  // of later calls are ignored.
  if (cumul == nullptr) cumul = Creer<TResultatParCode>(code, codeSecondaire, numero);
  cumul->AjouterSousResultat(r);
  return false;
}

// Does not test the result: the parent is created if needed even when resultat is nil. The answer
// is always false, so a caller can return it directly as its failure.
bool AjouterResultatParCode(TResultatParCode* resultat, TResultatParCode*& cumul, std::uint32_t code,
                            std::uint32_t codeSecondaire, std::uint32_t numero) {
  if (cumul == nullptr) cumul = Creer<TResultatParCode>(code, codeSecondaire, numero);
  cumul->AjouterSousResultat(resultat);
  return false;
}

// Works on any kind of result, since EstSucces wraps a foreign one before the exception copies its
// numbers. Nothing is thrown for nil or for a success.
void TResultatParCode::LeverSiErreur(TResultat* resultat) {
  TResultatParCode* r = nullptr;
  if (!EstSucces(resultat, &r))
    throw EObjetException(Creer<TExceptionResultatParCode>(static_cast<IResultatParCode*>(r)));
}

void LeverErreurParCode(std::uint32_t code, std::uint32_t element) {
  // Code 37, an element that already exists, has its own exception type, so a handler can tell it
  // from the other codes.
  if (code == 37) throw TExceptionInfosRPCArticleExistant(code, element);
  throw TExceptionInfosResultatParCode(code, element);
}

void LeverAssertionParCode(std::uint32_t code, std::uint32_t element) {
  throw TExceptionInfosResultatParCodeAssert(code, element);
}

TResultatParCode* ResultatDepuisException(const TExceptionInfosResultatParCode& e, std::uint32_t module) {
  // The exception brings the secondary code and the record number; the module comes from the code
  // that caught it.
  return Creer<TResultatParCode>(module, e.GetCodeSecondaire(), e.GetNumero());
}

// ---------------------------------------------------------------------------

TExceptionResultatParCode::TExceptionResultatParCode(IResultatParCode* resultat)
    : TObjetException(resultat != nullptr ? resultat->Message() : std::string()) {
  // The exception holds its own copy, so the source may go away. A nil source leaves Porte empty
  // and the message too.
  if (resultat != nullptr) Porte.reset(TResultatParCode::CreerCopie(resultat, false));
}

TExceptionResultatParCode::TExceptionResultatParCode(std::uint32_t code, std::uint32_t codeSecondaire,
                                                     std::uint32_t numero, std::string message)
    : TObjetException(message.empty() ? std::string("TExceptionResultatParCode") : std::move(message)) {
  Porte.reset(Creer<TResultatParCode>(code, codeSecondaire, numero, false));
}

TExceptionResultatParCode::~TExceptionResultatParCode() = default;

// Gives a new result on each call and keeps Porte for itself. Without Porte the message is put in
// a TErreur and wrapped, so it can still be read through Message.
TResultat* TExceptionResultatParCode::ResultatParCode() {
  if (Porte != nullptr) return TResultatParCode::CreerCopie(Porte.get());
  return TResultatParCode::CreerSurResultat(Creer<TErreur>(Message));
}

void TExceptionResultatParCode::Ecrire(IFormatter* f, const TClasseFormatSerialisationMeta* s) {
  TObjetException::Ecrire(f, s);
  // Written after the inherited part, the order in which Lire reads. Porte may be nil here.
  f->EcrireObjet(Porte.get(), nullptr);
}

void TExceptionResultatParCode::Lire(IFormatter* f, const TClasseFormatSerialisationMeta* s) {
  TObjetException::Lire(f, s);
  // Holds the object read until its type is known, so that it is freed if the cast fails. Porte is
  // then empty and ResultatParCode falls back on the message.
  TPossede<TResultat> lu(LireObjetDe<TResultat>(f));
  auto* porte = dynamic_cast<TResultatParCode*>(lu.get());
  Porte.reset(porte);  // another result is freed with lu
  // Porte owns the object from here on; without the release both owners would free it.
  if (porte != nullptr) (void)lu.release();
}

void InitialiserResultatParCode() {
  EnregistrerClasse(TResultatParCode::ClasseStatique());
  EnregistrerClasse(TExceptionResultatParCode::ClasseStatique());
}

}  // namespace brevanor
