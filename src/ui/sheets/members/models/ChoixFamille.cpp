/*
 * Loads family memberships from the base into a matrix in memory, lets clicks edit that matrix,
 * then writes the difference back. Construire fills the parallel lists Familles, SousFamilles and
 * NomsSousFamilles and derives Matrice from the relations of the selected resources. Cliquer
 * changes Matrice alone, so nothing reaches the base until Valider, which looks the relations up
 * again and compares them with the ticks. The free functions hold no state: they pick the caption,
 * decide how the column's editor starts and ends, and compute the dialog's size and place.
 */
#include "ui/sheets/members/models/ChoixFamille.h"

#include <algorithm>
#include <utility>

#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/orders/Genres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Familles.h"
#include "model/reference/FamillesAffichees.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/NetBase.h"
#include "netbase/NetQo.h"
#include "netbase/Transactions.h"

namespace brevanor {

namespace {

constexpr std::uint8_t chfGenreQuestion = 1, chfGenreInformation = 0;
constexpr std::uint8_t chfBoutonsOuiNon = 1 | 2, chfBoutonOk = 8;
constexpr std::int32_t chfReponseOui = 6;
// The first two cap what the list shows at once, in columns and in rows; the third is added to a
// width or height computed from those caps.
constexpr int chfVisiblesMax = 4, chfLignesMax = 12, chfAscenseur = 17;

// A refused order: its text shown, the result freed; false.
bool chfRefus(TNetBase* base, TResultatParCode* resultat) {
  (void)AfficherMessageDonnees(base->Contexte(), resultat != nullptr ? resultat->Message() : std::string(),
                               chfGenreInformation, chfBoutonOk);
  // Freed after the message has been shown, since the text is taken from this object.
  Liberer(resultat);
  return false;
}

}  // namespace

// Takes a family genre, numbered differently from the display genre of TitreChoixFamille: classes
// are 4 here and 3 there. Convert with GenreFamilleDeGenreAffichage before calling.
const char* CleGenreSansFamille(std::uint8_t genreFamille) {
  switch (genreFamille) {
    case 1: return "FicChoixFamilleMatieresP";
    case 2: return "FicChoixFamilleProfesseursP";
    case 3: return "FicChoixFamilleGroupesP";
    case 4: return "FicChoixFamilleClassesP";
    case 5: return "FicChoixFamilleSallesP";
    case 7: return "FicChoixFamilleEleveP";
    default: return "";
  }
}

std::optional<std::string> TitreChoixFamille(std::uint8_t genreAffichage, std::size_t nombre, const std::string& libelle) {
  if (nombre == 0) return std::nullopt;
  const char* cle = nullptr;
  // Display genre 7 has a key in the plural switch only, so one such element gives no caption.
  if (nombre == 1) {
    switch (genreAffichage) {
      case 1: cle = "FicChoixFamilleMatiere2P"; break;
      case 2: cle = "FicChoixFamilleProfesseur2P"; break;
      case 3: cle = "FicChoixFamilleClasse2P"; break;
      case 4: cle = "FicChoixFamilleEleve2P"; break;
      case 5: cle = "FicChoixFamilleGroupe2P"; break;
      case 6: cle = "FicChoixFamilleSalle2P"; break;
      default: return std::nullopt;
    }
    return TraduireOuCle(cle) + " " + libelle;
  }
  switch (genreAffichage) {
    case 1: cle = "FicChoixFamilleMatieres"; break;
    case 2: cle = "FicChoixFamilleProfesseurs"; break;
    case 3: cle = "FicChoixFamilleClasses"; break;
    case 4: cle = "FicChoixFamilleEleves"; break;
    case 5: cle = "FicChoixFamilleGroupes"; break;
    case 6: cle = "FicChoixFamilleSalles"; break;
    case 7: cle = "FicChoixFamilleCours"; break;
    default: return std::nullopt;
  }
  return TraduireOuCle(cle);
}

TDebutEditionFamille DebuterEditionFamille(bool ligneCreation, std::uint8_t genreAffichage, std::size_t nombreFamilles,
                                           bool relationDansFamilleAffichee) {
  TDebutEditionFamille d;
  const std::uint8_t genre = GenreFamilleDeGenreAffichage(genreAffichage);
  // Tested before the family count, so that the creation row and the courses never bring up the
  // "no family" message. The default result opens nothing and does not continue.
  if (ligneCreation || genre == 0 || genre == 6) return d;
  if (nombreFamilles == 0) {
    d.Message = TraduireOuCle("FicChoixFamilleVousDevezCreer") + " " + TraduireOuCle(CleGenreSansFamille(genre));
    return d;
  }
  d.OuvrirDialogue = true;
  d.Continuer = !relationDansFamilleAffichee;
  return d;
}

bool ContinuerApresChoixFamille(bool continuer, bool valide, bool derniereLigne) {
  // The last row has no row below it to go on to, so the entry ends there even after a validated
  // dialog.
  return continuer && valide && !derniereLigne;
}

TGeometrieChoixFamille GeometrieChoixFamille(int familles, int sousFamilles, int largeurColonne, int hauteurLigne,
                                             int lignesFixes, int largeurNecessaire, int hauteurNecessaire,
                                             int rangFamilleAffichee) {
  TGeometrieChoixFamille g;
  g.ColonnesVisibles = std::min(familles, chfVisiblesMax);
  // The clamp turns the -1 of RangFamilleAffichee into column 0. With four families or fewer all
  // the columns fit and the first stays at 0.
  if (familles > chfVisiblesMax) g.ColonneGauche = std::clamp(rangFamilleAffichee, 0, familles - 1);
  g.LignesVisibles = std::min(sousFamilles, chfLignesMax);
  // Each row counts one more than its height. With rows of 20, one fixed row and 15 sub-families,
  // 12 rows are shown: 21 * 13 + 17 = 290, or 291 when there are more than four families.
  const int hauteurBornee = (hauteurLigne + 1) * (lignesFixes + g.LignesVisibles) + chfAscenseur;
  if (familles > chfVisiblesMax) {
    g.LargeurListe = g.ColonnesVisibles * (largeurColonne + 1) + chfAscenseur;
    g.HauteurListe = sousFamilles > chfLignesMax ? hauteurBornee + 1 : hauteurNecessaire;
  } else {
    g.LargeurListe = largeurNecessaire;
    g.HauteurListe = sousFamilles > chfLignesMax ? hauteurBornee : hauteurNecessaire;
  }
  return g;
}

int GaucheChoixFamille(int gaucheCellule, int droiteCellule, int largeurPrincipale, int largeur) {
  // With a main width of 1000 and a dialog of 300, a cell from 100 to 200 puts it at 200; a cell
  // from 700 to 800 would end at 1100, so it goes to 700 - 300 = 400.
  if (droiteCellule + largeur < largeurPrincipale) return droiteCellule;
  if (gaucheCellule - largeur > 0) return gaucheCellule - largeur;
  if (largeur < largeurPrincipale) return (largeurPrincipale - largeur) / 2;
  return 0;
}

int HautChoixFamille(int hauteurPrincipale, int hauteur) {
  return hauteur < hauteurPrincipale ? (hauteurPrincipale - hauteur) / 2 : 0;
}

TModeleChoixFamille::TModeleChoixFamille(TNetBase* base, std::uint8_t genreAffichage, std::vector<std::uint32_t> ressources,
                                         std::uint32_t familleAffichee)
    : Base(base),
      GenreAffichage(genreAffichage),
      GenreFamille(GenreFamilleDeGenreAffichage(genreAffichage)),
      Ressources(std::move(ressources)),
      FamilleAffichee(familleAffichee) {
  Construire();
}

void TModeleChoixFamille::Construire() {
  Familles.clear();
  SousFamilles.clear();
  NomsSousFamilles.clear();
  Matrice.clear();
  // Everything is reset first, so the early returns leave an empty model that the accessors and
  // Valider accept.
  MaxSousFamilles = 0;
  if (Base == nullptr || GenreFamille == 0) return;
  Familles = FamillesDeGenre(Base, GenreFamille);
  for (const std::uint32_t f : Familles) {
    SousFamilles.push_back(SousFamillesDeFamille(Base, f));
    NomsSousFamilles.emplace_back();
    TNetGenre* table = TableSousFamille(Base);
    for (const std::uint32_t s : SousFamilles.back()) {
      TypeSousFamille sf;
      const bool lu = table != nullptr && table->Existe(s) && TypeQo::LireArticle(table->Curseur(), s, &sf);
      // An unreadable sub-family still gets an empty name, which keeps names and numbers at the
      // same rank.
      NomsSousFamilles.back().push_back(lu ? LireTexteCourt(&sf.Nom) : std::string());
    }
    MaxSousFamilles = std::max(MaxSousFamilles, static_cast<int>(SousFamilles.back().size()));
  }
  if (Familles.empty() || MaxSousFamilles == 0) return;
  // Every row is as wide as the largest family. In a smaller family the extra cells stay 0 and
  // match no sub-family.
  Matrice.assign(Familles.size(), std::vector<std::uint8_t>(static_cast<std::size_t>(MaxSousFamilles), 0));
  for (std::size_t i = 0; i < Familles.size(); ++i) {
    bool incomplete = false;
    for (const std::uint32_t r : Ressources) {
      TypeRelationFamille relation;
      const std::uint32_t n = ChercherRelationFamille(Base, Familles[i], r);
      // Ranks count from 1, and 0 stands for no relation or one that cannot be read.
      const std::uint32_t rang = n != 0 && LireRelationFamille(Base, n, relation) ? RangSousFamille(Base, relation.SousFamille) : 0;
      if (rang >= 1 && rang <= Matrice[i].size())
        Matrice[i][rang - 1] = 2;
      else if (Ressources.size() > 1)
        incomplete = true;
    }
    const auto vertes = std::count(Matrice[i].begin(), Matrice[i].end(), std::uint8_t{2});
    // Green must mean that all the resources share the sub-family. Resources at ranks 1 and 1 give
    // one green; at 1 and 2, two greys; at 1 and none, one grey.
    if (vertes > 1 || (incomplete && vertes == 1))
      for (std::uint8_t& b : Matrice[i])
        if (b == 2) b = 1;
  }
}

std::uint8_t TModeleChoixFamille::Coche(int famille, int sousFamille) const {
  if (famille < 0 || sousFamille < 0 || famille >= static_cast<int>(Matrice.size()) ||
      sousFamille >= static_cast<int>(Matrice[famille].size()))
    return 0;
  return Matrice[famille][sousFamille];
}

std::string TModeleChoixFamille::TexteCellule(int famille, int sousFamille) const {
  // Bounded by the family's own names and not by the matrix width, so the padding cells read as
  // empty.
  if (famille < 0 || famille >= NombreFamilles() || sousFamille < 0 ||
      sousFamille >= static_cast<int>(NomsSousFamilles[famille].size()))
    return {};
  return NomsSousFamilles[famille][sousFamille];
}

std::string TModeleChoixFamille::TitreColonne(int famille) const {
  return famille >= 0 && famille < NombreFamilles() ? NomFamille(Base, Familles[famille]) : std::string();
}

int TModeleChoixFamille::RangFamilleAffichee() const {
  const auto it = std::find(Familles.begin(), Familles.end(), FamilleAffichee);
  return it == Familles.end() ? -1 : static_cast<int>(it - Familles.begin());
}

bool TModeleChoixFamille::Cliquer(int famille, int sousFamille) {
  if (famille < 0 || famille >= static_cast<int>(Matrice.size()) || sousFamille < 0 ||
      sousFamille >= static_cast<int>(Matrice[famille].size()))
    return false;
  std::vector<std::uint8_t>& ligne = Matrice[famille];
  if (ligne[sousFamille] != 0) {
    // Clears this cell alone: another grey tick of the family stays, and so do its relations on
    // validation.
    ligne[sousFamille] = 0;
    return true;
  }
  // A padding cell has no sub-family behind it and must not take a tick.
  if (sousFamille >= static_cast<int>(SousFamilles[famille].size())) return false;
  // Clearing the rest of the row keeps a green tick alone: [1, 1, 0] clicked at index 2 becomes
  // [0, 0, 2].
  std::fill(ligne.begin(), ligne.end(), std::uint8_t{0});
  ligne[sousFamille] = 2;
  return true;
}

bool TModeleChoixFamille::Valider() {
  if (Base == nullptr || Matrice.empty() || Ressources.empty()) return true;
  // Asked before the transaction starts, so none is open while the user decides.
  if (Ressources.size() >= 2 &&
      AfficherMessageDonnees(Base->Contexte(), TraduireOuCle("FicChoixFamilleConfirmerModifFamille"), chfGenreQuestion,
                             chfBoutonsOuiNon) != chfReponseOui)
    return true;
  return EssayerDansTransaction(Base, [&] {
    for (std::size_t i = 0; i < Familles.size(); ++i)
      for (const std::uint32_t r : Ressources) {
        TypeRelationFamille relation;
        const std::uint32_t n = ChercherRelationFamille(Base, Familles[i], r);
        if (n == 0 || !LireRelationFamille(Base, n, relation)) continue;
        const std::uint32_t rang = RangSousFamille(Base, relation.SousFamille);
        // A relation is kept when its rank still has a tick, grey included, which leaves partly
        // shared sub-families as they were. A rank of 0 or beyond the row falls through to the
        // removal.
        if (rang >= 1 && rang <= Matrice[i].size() && Matrice[i][rang - 1] != 0) continue;
        // A new pointer for each order: chfRefus frees the result of a refusal, the line after the
        // order frees that of a success.
        TResultatParCode* resultat = nullptr;
        if (!SupprimerRelationFamille(Base, n, &resultat)) return chfRefus(Base, resultat);
        Liberer(resultat);
      }
    // Runs once the removals are done, so a resource moved to another sub-family has already lost
    // its old relation. The second bound on j skips the padding cells.
    for (std::size_t i = 0; i < Familles.size(); ++i)
      for (std::size_t j = 0; j < Matrice[i].size() && j < SousFamilles[i].size(); ++j) {
        // Grey means "leave as is": associating it would spread the sub-family to resources that
        // never had it.
        if (Matrice[i][j] != 2) continue;
        for (const std::uint32_t r : Ressources) {
          TResultatParCode* resultat = nullptr;
          if (!AssocierSousFamilleAElement(Base, SousFamilles[i][j], r, &resultat)) return chfRefus(Base, resultat);
          Liberer(resultat);
        }
      }
    return true;
  });
}

}  // namespace brevanor
