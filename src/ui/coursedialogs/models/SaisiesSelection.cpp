/*
 * Checks one typed value and writes it to the resources behind the elements selected in a list,
 * and supplies the bounds and starting value for editing rooms. The selection is first sorted into
 * one list of numbers per resource genre, then each list goes as an array to an order of its
 * table. The orders of one entry share a transaction, and a refused order leaves it as an
 * exception that is turned into a message outside. The context is used throughout for the
 * selection, the question, the message and the refresh. Sort flags are raised just when no order
 * was refused.
 */
#include "ui/coursedialogs/models/SaisiesSelection.h"

#include <array>
#include <optional>
#include <span>

#include "containers/ArraysValeurs.h"
#include "model/courses/ProceduresClasse.h"
#include "model/orders/Genres.h"
#include "model/orders/ResultatParCode.h"
#include "model/people/InfosProfesseurs.h"
#include "model/people/Salles.h"
#include "platform/Casse.h"
#include "platform/MotsDePasse.h"
#include "platform/Texte.h"
#include "ui/resources/models/ModificationsListes.h"
#include "ui/resources/models/ReglagesListes.h"

namespace brevanor {

namespace {

// The position of a row is its mode, so the rows must keep the order of the modesaisie constants:
// 0 information, 1 short name, 2 password. In the first row, 310 is the form's width, 40 the
// longest text and 285 the edit's width.
constexpr std::array<TDescriptionSaisieRenseignement, 3> ssDescriptions{{
    {310, "FicSaisieRenseignementInfoLibre", "FicSaisieRenseignementSaisissezInfo", 40, 285, false,
     "FicSaisieRenseignementConfirmerModifInfoLibre"},
    {220, "FicSaisieRenseignementAbreviation", "FicSaisieRenseignementSaisissezAbreviation", 5, 55, false,
     "FicSaisieRenseignementConfirmerModifAbbreviation"},
    {210, "FicSaisieRenseignementMDPProfesseur", "FicSaisieRenseignementSaisissezMDPProfesseur", 12, 194, true,
     "FicSaisieRenseignementConfirmerModifMotDePasse"},
}};

// The resource genres the entry reaches (0 teacher, 2 class, 4 room) and the list sort columns
// that show the information and the short name.
constexpr std::uint8_t ssProfesseur = 0, ssClasse = 2, ssSalle = 4;
constexpr std::uint8_t ssColonneInfosProfesseurs = 30, ssColonneAbreviationProfesseurs = 6,
                       ssColonneInfosClasses = 22, ssColonneInfosSalles = 6;

// Removes spaces and tabs at both ends; a blank text gives an empty view. For " ab ", debut is 1
// and the last kept position 2, so two characters remain. The result points into the caller's
// text, which must outlive it.
std::string_view ssSansBlancs(std::string_view t) {
  const auto debut = t.find_first_not_of(" \t");
  if (debut == std::string_view::npos) return {};
  return t.substr(debut, t.find_last_not_of(" \t") - debut + 1);
}

// The own resources of the current display's selected elements, by resource genre; the count of
// elements selected.
std::size_t ssRessources(TContexteModificationsListes& k, std::uint8_t genreAffichage,
                         std::array<std::vector<std::uint32_t>, NombreGenresRessourcesListes>& ens) {
  const std::vector<std::uint32_t> elements = k.Servir().ElementsSelectionnes(genreAffichage);
  for (const std::uint32_t e : elements) {
    TRessourceElement r;
    if (RessourceElementAffichage(k, genreAffichage, e, r) && r.GenrePropre < NombreGenresRessourcesListes &&
        r.NumeroPropre != 0)
      ens[r.GenrePropre].push_back(r.NumeroPropre);
  }
  // Counts the selected elements, including those that gave no resource, so it can exceed the
  // total of the lists in ens.
  return elements.size();
}

// The refusal of one order of the entry: it ends the transaction, which rolls back.
struct ssRefus {
  std::string Message;
};

// An array order of the kind's table over the records, its parameters set; a refusal raised.
void ssOrdreTableau(TNetGenre* table, const char* ordre, std::span<const TParametreOrdre> p,
                    const std::vector<std::uint32_t>& numeros) {
  // An empty list sends no order, so a caller can name several tables without first checking which
  // genres the selection holds.
  if (table == nullptr || numeros.empty()) return;
  auto tableau = CreerPossede<TArrayOfNumero>();
  for (const std::uint32_t n : numeros) (void)tableau->Ajouter(n);
  TResultatParCode* r = nullptr;
  if (ExecuterProcedureClasse(table, ordre, p, &r, 0, tableau.get())) {
    Liberer(r);
    return;
  }
  // The message is copied before the result is released, and the throw comes last so that the
  // result is freed on this path too.
  ssRefus refus{r != nullptr ? r->Message() : std::string()};
  Liberer(r);
  throw refus;
}

// Takes the sort column and its request flag as member pointers, so one routine serves the three
// lists. The flag is raised just when the list is currently sorted on the changed column and the
// entry concerned at least one of its resources.
void ssReTri(TContexteModificationsListes& k, std::uint8_t TReglagesListes::*critere,
             std::uint8_t TReglagesListes::*requete, std::uint8_t colonne, bool change) {
  if (k.Reglages != nullptr && change && k.Reglages->*critere == colonne) k.Reglages->*requete = 1;
}

}  // namespace

const TDescriptionSaisieRenseignement& DescriptionSaisieRenseignement(std::uint8_t mode) {
  return ssDescriptions[mode < ssDescriptions.size() ? mode : modesaisie::InfoLibre];
}

bool ValidationSaisieRenseignementPossible(std::uint8_t mode, std::string_view texte) {
  if (mode != modesaisie::MotDePasse) return true;
  // Characters are counted, not bytes, after trimming: " abc12 " counts 5 and is refused, while
  // "abc123" counts 6 and passes.
  return platform::NombreCaracteres(ssSansBlancs(texte)) >= LongueurMinMotDePasseSelection;
}

// For a password the order is trim, capitals, then cut, so leading blanks don't use up the length:
// "  abcdefghijklmn" becomes "ABCDEFGHIJKL", 12 characters. Other modes keep their blanks, which
// count towards the 40 or 5 allowed.
std::string ValeurSaisieRenseignement(std::uint8_t mode, std::string_view texte) {
  const TDescriptionSaisieRenseignement& d = DescriptionSaisieRenseignement(mode);
  if (!d.MotDePasse) return platform::PremiersCaracteres(texte, d.LongueurMax);
  return platform::PremiersCaracteres(platform::MajusculesAnsi(ssSansBlancs(texte)), d.LongueurMax);
}

bool AppliquerSaisieRenseignement(TContexteModificationsListes& k, std::uint8_t mode, std::string_view texte) {
  if (ConsultationSeuleListes(k) || k.Base == nullptr) return false;
  // The length rule is applied here again, so it holds whatever state the dialog's button was in.
  if (mode == modesaisie::MotDePasse && !ValidationSaisieRenseignementPossible(mode, texte)) return false;
  const TDescriptionSaisieRenseignement& d = DescriptionSaisieRenseignement(mode);
  const std::uint8_t g = k.Servir().GenreAffichageCourant();
  std::array<std::vector<std::uint32_t>, NombreGenresRessourcesListes> ens;
  const std::size_t selectionnes = ssRessources(k, g, ens);
  // The question comes before the transaction opens, so answering No leaves the base untouched.
  // The threshold is on elements: two elements are enough even if just one of them gave a
  // resource.
  if (selectionnes >= 2 && !k.Servir().Question(k.Traduire(d.CleConfirmation), k.AfficherConfirmations)) return false;
  const std::string valeur = ValeurSaisieRenseignement(mode, texte);
  TNetBase* base = k.Base;
  bool envoye = false;
  // Kept apart from an empty string: no value means no refusal, while an empty message is still a
  // refusal, but one with nothing to show.
  std::optional<std::string> refus;
  try {
    ExecuterEnTransactionListes(base, [&] {
      // The three orders stand or fall together: if the one for rooms is refused, the changes
      // already made to teachers and classes are undone as well.
      if (mode == modesaisie::InfoLibre) {
        const TParametreOrdre p[] = {{"Infos", std::string_view(valeur)}};
        ssOrdreTableau(TableDuGenre(base, "PROFESSEUR"), "TOrdreModifierInfosTableauProfesseurs", p, ens[ssProfesseur]);
        ssOrdreTableau(TableClasse(base), "TOrdreModifierInfosTableauClasses", p, ens[ssClasse]);
        ssOrdreTableau(TAccesSalles::Table(base), "TOrdreModifierInfosTableauSalles", p, ens[ssSalle]);
        envoye = !ens[ssProfesseur].empty() || !ens[ssClasse].empty() || !ens[ssSalle].empty();
      } else if (mode == modesaisie::Abreviation) {
        const TParametreOrdre p[] = {{"AbreviationNom", std::string_view(valeur)}};
        ssOrdreTableau(TableDuGenre(base, "PROFESSEUR"), "TOrdreModifierAbreviationNomTableauProfesseurs", p,
                       ens[ssProfesseur]);
        envoye = !ens[ssProfesseur].empty();
      } else {
        std::vector<std::uint32_t> infos;
        for (const std::uint32_t professeur : ens[ssProfesseur])
          if (const std::uint32_t n = TInfosProfesseur::ChercherParProfesseur(base, professeur); n != 0)
            infos.push_back(n);
        // Leaves just the transaction's routine. With no record to change, envoye stays false, the
        // list is still refreshed and the function returns false without a message.
        if (infos.empty()) return;
        // Only the hash leaves the dialog; the text typed is not kept.
        const std::string hachage = platform::HacherMotDePasse(valeur);
        // A hash that could not be produced is treated as a refusal, so an empty value is never
        // sent as the password.
        if (hachage.empty()) throw ssRefus{};
        const TParametreOrdre p[] = {{"MotDePasseInternet", std::string_view(hachage)}, {"MasquerMDPInternet", true}};
        ssOrdreTableau(TInfosProfesseur::Table(base), "TOrdreModifierMotDePasseInternetTableauInfosProfesseur", p, infos);
        envoye = true;
      }
    });
  } catch (const ssRefus& r) {
    refus = r.Message;
    envoye = false;
  }
  if (refus) {
    if (!refus->empty()) k.Servir().Information(*refus);
    // The list is refreshed after a refusal too, and the function returns before any sort flag is
    // raised.
    k.Servir().ActualiserListe(1);
    return false;
  }
  // A password change requests no new sort; the two other modes do so for the genres they changed.
  if (mode == modesaisie::InfoLibre) {
    ssReTri(k, &TReglagesListes::CritereTriProfesseurs, &TReglagesListes::ReTriProfesseursAFaire,
            ssColonneInfosProfesseurs, !ens[ssProfesseur].empty());
    ssReTri(k, &TReglagesListes::CritereTriClasses, &TReglagesListes::ReTriClassesAFaire, ssColonneInfosClasses,
            !ens[ssClasse].empty());
    ssReTri(k, &TReglagesListes::CritereTriSalles, &TReglagesListes::ReTriSallesAFaire, ssColonneInfosSalles,
            !ens[ssSalle].empty());
  } else if (mode == modesaisie::Abreviation) {
    ssReTri(k, &TReglagesListes::CritereTriProfesseurs, &TReglagesListes::ReTriProfesseursAFaire,
            ssColonneAbreviationProfesseurs, !ens[ssProfesseur].empty());
  }
  k.Servir().ActualiserListe(1);
  return envoye;
}

// Resolves the selection as that of the rooms display, whatever display is current. The list may
// be shorter than the selection, since an element without a room of its own is left out.
std::vector<std::uint32_t> SallesSelectionSaisie(TContexteModificationsListes& k) {
  std::array<std::vector<std::uint32_t>, NombreGenresRessourcesListes> ens;
  (void)ssRessources(k, genreaffichage::Salles, ens);
  return ens[ssSalle];
}

std::uint32_t ValeurInitialeSaisieSalle(TContexteModificationsListes& k, bool capacite) {
  const std::vector<std::uint32_t> salles = SallesSelectionSaisie(k);
  if (salles.empty() || k.Base == nullptr) return 0;
  // With several rooms selected, the first one alone gives the starting value, even if the others
  // differ.
  return capacite ? TAccesSalles::GetCapacite(k.Base, salles.front())
                  : TAccesSalles::GetNombreDOccurences(k.Base, salles.front());
}

// Both bounds are included: for a capacity 0 and 9999 are accepted, -1 and 10000 refused. The
// 64-bit parameter lets a value too large for 32 bits be compared as it is instead of wrapping
// into the range.
bool ValeurSaisieSalleAdmise(bool capacite, std::int64_t valeur) {
  return valeur >= 0 && valeur <= (capacite ? CapaciteMaxSaisieSalle : std::int64_t{NombreDOccurencesMaxSalle});
}

}  // namespace brevanor
