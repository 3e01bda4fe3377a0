/*
 * Holds the state and edits of a window showing class partitions and their parts, with rows of the
 * same name merged across classes. RemplirPartitions reads the selection and builds the partition
 * rows, SelectionnerPartition copies the chosen row's numbers into Selectionnees, and
 * RemplirParties builds the part rows from these. Edits check names, ask the user, run orders on
 * the base and then refill the rows. Refilling invalidates row pointers and ranks, so names and
 * numbers are copied first and the row is found again by name.
 */
#include "ui/sheets/members/models/PartiesClasse.h"

#include <algorithm>
#include <array>

#include "core/objects/Format.h"
#include "engine/constraints/SemainesMoteur.h"
#include "engine/constraints/SourceCoursBase.h"
#include "engine/constraints/ZoKAnnuel.h"
#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/courses/Effectifs.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/orders/ProceduresOrdre.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/Partitions.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RessourcesARafraichir.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/NetBase.h"
#include "netbase/Transactions.h"
#include "platform/Texte.h"
#include "ui/sheets/models/ProceduresPartiesDeClasse.h"

namespace brevanor {

namespace {

constexpr std::uint8_t pcGenreClasse = 2, pcGenrePartie = 3;
constexpr std::uint8_t pcAlerte = 5, pcConfirmation = 1;
constexpr std::uint8_t pcOk = 8, pcOuiNon = 1 | 2;
// Confirmations compare the answer with this single value, so every other answer counts as a
// refusal.
constexpr std::int32_t pcOui = 6;

// Values 2, 3 and 4 mark a generated partition. Such a partition cannot be renamed here, nor can
// parts be created in it.
bool pcGeneree(std::uint8_t generation) { return generation >= 2 && generation <= 4; }

// The resource and its relatives (parts, class of a part, links) into the base's set of
// resources to refresh, when the base has one.
void pcARafraichir(TNetBase* base, std::uint8_t genre, std::uint32_t ressource) {
  // Zero is accepted and ignored, which lets callers pass the result of a name lookup that found
  // nothing.
  if (base == nullptr || base->Contexte() == nullptr || ressource == 0) return;
  if (TRessourcesARafraichir* r = RessourcesAMettreAJour(*base->Contexte(), base->GetNumero()))
    r->AjouterRessourcesApparentees(genre, ressource, false);
}

std::string pcTexte(std::string_view cle) { return TraduireOuCle(cle); }

// The message of a refused order, else the key's text.
std::string pcRefus(TResultatParCode* r, std::string_view cle) {
  // Takes ownership of r: the message is copied out before the delete, and the caller must not use
  // or delete r afterwards. A null result or an empty message falls back to the translated key.
  std::string texte = r != nullptr ? r->Message() : std::string();
  delete r;
  return texte.empty() ? pcTexte(cle) : texte;
}

}  // namespace

// ---- Rows merged by name

std::string NomEnMajuscules(std::string_view nom) {
  // Goes through UTF-32 so that letters are raised as whole characters, not byte by byte. The
  // result serves as the comparison key for names throughout.
  return platform::DepuisUtf32(platform::Majuscules(platform::VersUtf32(nom)));
}

std::string NomSaisi(std::string_view texte, std::size_t longueur) {
  // Cutting comes before trimming, so a blank left at the end by the cut is removed too: "abcd ef"
  // limited to 5 gives "abcd ", then "abcd". Leading blanks stay, and a text of blanks only
  // becomes empty, which the editors treat as no entry.
  std::string nom = platform::PremiersCaracteres(texte, longueur);
  while (!nom.empty() && (nom.back() == ' ' || nom.back() == '\t')) nom.pop_back();
  return nom;
}

bool EffectifSaisi(std::string_view texte, std::uint32_t& effectif) {
  // The length is checked before any digit is added up, which bounds the number of digits going
  // into v. An empty text passes and gives 0.
  if (texte.size() > LongueurEffectifSaisi) return false;
  std::uint32_t v = 0;
  for (const char c : texte) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + static_cast<std::uint32_t>(c - '0');
  }
  // Written only once every character has been accepted, so a refused text leaves the caller's
  // value untouched.
  effectif = v;
  return true;
}

void TLignesParNom::Vider() {
  Lignes.clear();
  ParNom.clear();
}

void TLignesParNom::Ajouter(std::string_view nom, std::uint32_t numero) {
  // The map is offered the rank the next row would have; when the name is already known, emplace
  // keeps the old rank instead. Adding "Gr1" with 4 and then "GR1" with 9 gives one row, spelled
  // "Gr1", holding 4 and 9.
  const auto [it, nouveau] = ParNom.emplace(NomEnMajuscules(nom), Lignes.size());
  if (nouveau) Lignes.push_back({std::string(nom), {}});
  Lignes[it->second].Numeros.push_back(numero);
}

void TLignesParNom::Trier() {
  std::stable_sort(Lignes.begin(), Lignes.end(),
                   [](const TLigneNomPartage& a, const TLigneNomPartage& b) { return a.Nom < b.Nom; });
  // The sort has moved the rows, so the ranks in the map are stale and are rebuilt. Rows sort by
  // their spelling as shown, while the map keys stay in capitals.
  ParNom.clear();
  for (std::size_t i = 0; i < Lignes.size(); ++i) ParNom.emplace(NomEnMajuscules(Lignes[i].Nom), i);
}

// The pointer goes into the row vector and is valid only until the next Vider, Ajouter or Trier.
const TLigneNomPartage* TLignesParNom::Ligne(std::size_t rang) const {
  return rang < Lignes.size() ? &Lignes[rang] : nullptr;
}

int TLignesParNom::RangDeNom(std::string_view nom) const {
  const auto it = ParNom.find(NomEnMajuscules(nom));
  return it == ParNom.end() ? -1 : static_cast<int>(it->second);
}

// ---- The window's state

TModelePartiesClasse::TModelePartiesClasse(IContextePartiesClasse& contexte, std::uint8_t mode,
                                           std::vector<std::uint32_t> classesDialogue)
    : Contexte(contexte), ModeFenetre(mode), Classes(std::move(classesDialogue)) {
  if (!Classes.empty()) Choisie = Classes.front();
}

void TModelePartiesClasse::ChoisirClasse(std::size_t rang) {
  if (rang < Classes.size()) Choisie = Classes[rang];
}

std::int32_t TModelePartiesClasse::Message(const std::string& texte, std::uint8_t genre, std::uint8_t boutons,
                                           const std::string& titre) const {
  // Without a base the message is still asked for, with a null context.
  TNetBase* base = Base();
  return AfficherMessageDonnees(base != nullptr ? base->Contexte() : nullptr, texte, genre, boutons, titre);
}

// Outside mode 1 this is the count of selected elements stored by the last RemplirPartitions,
// parts included: two classes and one part give 3.
std::size_t TModelePartiesClasse::NombreClasses() const {
  return ModeFenetre == 1 ? (Choisie != 0 ? 1 : 0) : ElementsSelection;
}

// Reads the selection afresh at each call and keeps the classes only, unlike NombreClasses, which
// relies on the stored count.
std::vector<std::uint32_t> TModelePartiesClasse::ClassesSelectionnees() const {
  if (ModeFenetre == 1) return Choisie != 0 ? std::vector<std::uint32_t>{Choisie} : std::vector<std::uint32_t>{};
  std::vector<std::uint32_t> classes;
  const std::uint32_t n = Contexte.NombreElementsSelectionnes();
  for (std::uint32_t e = 0; e < n; ++e) {
    std::uint8_t genre = 0;
    std::uint32_t numero = 0;
    if (Contexte.RessourceElement(e, genre, numero) && genre == pcGenreClasse) classes.push_back(numero);
  }
  return classes;
}

void TModelePartiesClasse::AjouterPartitionsClasse(std::uint32_t classe) {
  TNetBase* base = Base();
  for (const std::uint32_t p : TPartition::PartitionsDeClasse(base, classe))
    LignesPartitions.Ajouter(TPartition::GetNom(base, p), p);
}

// Returns whether the selection differs from the one seen at the previous call. With the same
// selection the chosen row is kept by name, even if its rank has moved; with another one it is
// dropped.
bool TModelePartiesClasse::RemplirPartitions() {
  // The selected row is found again by its name.
  const TLigneNomPartage* choisie =
      LignePartition >= 0 ? LignesPartitions.Ligne(static_cast<std::size_t>(LignePartition)) : nullptr;
  // Copied now because Vider destroys the row that choisie points to.
  const std::string nomChoisi = choisie != nullptr ? choisie->Nom : std::string();
  LignesPartitions.Vider();
  Selectionnees.clear();
  std::vector<std::uint32_t> selection = Contexte.ElementsSelectionnes();
  // Sorted so that the same elements picked in another order do not count as a change.
  std::sort(selection.begin(), selection.end());
  const bool changee = selection != SelectionPrecedente;
  SelectionPrecedente = std::move(selection);
  if (changee) LignePartition = -1;
  Titre.clear();
  if (ModeFenetre == 1) {
    MessageFenetre = TMessagePartiesClasse::Aucun;
    ElementsSelection = 1;
    if (Choisie != 0) AjouterPartitionsClasse(Choisie);
  } else {
    const std::uint32_t n = Contexte.NombreElementsSelectionnes();
    ElementsSelection = n;
    // Both kinds are counted to choose the message: classes alone give none, classes with parts
    // ask for classes only, and no class at all gives the parts message, an empty selection
    // included.
    std::size_t classes = 0, parties = 0;
    for (std::uint32_t e = 0; e < n; ++e) {
      std::uint8_t genre = 0;
      std::uint32_t numero = 0;
      if (!Contexte.RessourceElement(e, genre, numero)) continue;
      if (genre == pcGenrePartie) {
        ++parties;
      } else if (genre == pcGenreClasse) {
        ++classes;
        Titre += TAccesClasses::GetNom(Base(), numero) + " ";
        AjouterPartitionsClasse(numero);
      }
    }
    if (classes > 0 && parties == 0)
      MessageFenetre = TMessagePartiesClasse::Aucun;
    else if (classes > 0)
      MessageFenetre = TMessagePartiesClasse::UniquementClasses;
    else
      MessageFenetre = TMessagePartiesClasse::Parties;
  }
  LignesPartitions.Trier();
  // The lookup must follow Trier, which sets the final ranks. A name that has vanished gives -1.
  if (LignePartition >= 0) LignePartition = nomChoisi.empty() ? -1 : LignesPartitions.RangDeNom(nomChoisi);
  if (!PartitionsVisibles()) LignePartition = -1;
  // Called even with -1, since that is what empties the parts of the former row.
  SelectionnerPartition(LignePartition);
  return changee;
}

std::string TModelePartiesClasse::TexteMessage() const {
  switch (MessageFenetre) {
    case TMessagePartiesClasse::Aucun: return {};
    case TMessagePartiesClasse::UniquementClasses: return pcTexte("Veuillez sélectionner uniquement des classes");
    case TMessagePartiesClasse::Parties: break;
  }
  return pcTexte("FicAffPartiesMessageParties");
}

void TModelePartiesClasse::SelectionnerPartition(int rang) {
  const TLigneNomPartage* ligne = rang >= 0 ? LignesPartitions.Ligne(static_cast<std::size_t>(rang)) : nullptr;
  // Selectionnees takes the row's numbers before the tab is tested, so it can be filled while
  // LignePartition is -1 and no parts are listed.
  Selectionnees = ligne != nullptr ? ligne->Numeros : std::vector<std::uint32_t>{};
  if (ligne == nullptr || (Contexte.GenreOngletCourant() != pcGenreClasse && ModeFenetre != 1)) {
    LignePartition = -1;
    LignesParties.Vider();
    CreationParties = true;
    return;
  }
  LignePartition = rang;
  RemplirParties();
}

// Parts of all the selected partitions are merged by name: "A" in two partitions makes one row
// with two numbers. One generated partition among them is enough to forbid creating parts for the
// whole row.
void TModelePartiesClasse::RemplirParties() {
  LignesParties.Vider();
  CreationParties = true;
  TNetBase* base = Base();
  for (const std::uint32_t partition : Selectionnees) {
    if (pcGeneree(TPartition::GetGenerationAutomatique(base, partition))) CreationParties = false;
    for (const std::uint32_t partie : TAccesPartiesDeClasse::PartiesDePartition(base, partition))
      LignesParties.Ajouter(TAccesPartiesDeClasse::GetNomFormate(base, partie, 0), partie);
  }
  LignesParties.Trier();
}

// ---- What the cells show

bool TModelePartiesClasse::PartitionCommune(std::size_t rang) const {
  const TLigneNomPartage* l = LignesPartitions.Ligne(rang);
  return l != nullptr && l->Numeros.size() > 1 && l->Numeros.size() == NombreClasses();
}

// A merged row counts as generated as soon as one of its partitions is.
bool TModelePartiesClasse::PartitionGeneree(std::size_t rang) const {
  const TLigneNomPartage* l = LignesPartitions.Ligne(rang);
  if (l == nullptr) return false;
  return std::any_of(l->Numeros.begin(), l->Numeros.end(), [this](std::uint32_t p) {
    return pcGeneree(TPartition::GetGenerationAutomatique(Base(), p));
  });
}

bool TModelePartiesClasse::NomReserve(std::string_view nom) const { return GenreDeNomDePartition(Base(), nom) != 0; }

bool TModelePartiesClasse::NomPartitionModifiable(std::size_t rang) const {
  const TLigneNomPartage* l = LignesPartitions.Ligne(rang);
  return l != nullptr && !Contexte.ModeConsultation() && !NomReserve(l->Nom) && !PartitionGeneree(rang);
}

bool TModelePartiesClasse::PartieCommune(std::size_t rang) const {
  const TLigneNomPartage* l = LignesParties.Ligne(rang);
  return l != nullptr && Selectionnees.size() > 1 && l->Numeros.size() == Selectionnees.size();
}

// Gives 0 for a missing row and for a row merging several parts, so callers test one value for
// both.
std::uint32_t TModelePartiesClasse::PartieSeule(std::size_t rang) const {
  const TLigneNomPartage* l = LignesParties.Ligne(rang);
  return l != nullptr && l->Numeros.size() == 1 ? l->Numeros.front() : 0;
}

namespace {
// The value shared by every part of the row, "*" when they differ.
template <class F>
std::string pcValeurCommune(const TLigneNomPartage* l, F&& valeur, bool tiretPourZero) {
  if (l == nullptr || l->Numeros.empty()) return {};
  // Each part is compared with the first. Values 12 and 12 give "12", 12 and 15 give "*", and 0
  // and 0 give "-" or "0" depending on tiretPourZero.
  const std::uint32_t v = valeur(l->Numeros.front());
  for (const std::uint32_t p : l->Numeros)
    if (valeur(p) != v) return "*";
  return v == 0 && tiretPourZero ? "-" : std::to_string(v);
}
}  // namespace

std::string TModelePartiesClasse::TexteEffectifSaisi(std::size_t rang) const {
  return pcValeurCommune(
      LignesParties.Ligne(rang), [this](std::uint32_t p) { return TAccesPartiesDeClasse::GetEffectifSaisi(Base(), p); },
      true);
}

// A computed zero is shown as "0", whereas the entered head count shows a dash for zero.
std::string TModelePartiesClasse::TexteEffectifCalcule(std::size_t rang) const {
  return pcValeurCommune(
      LignesParties.Ligne(rang), [this](std::uint32_t p) { return EffectifCalcule(Base(), pcGenrePartie, p); }, false);
}

// ---- Partitions: creation and renaming

bool TModelePartiesClasse::EditerNomPartition(int rang, std::string_view texte) {
  if (Contexte.ModeConsultation()) return false;
  const bool creation = rang < 0;
  const TLigneNomPartage* ligne = creation ? nullptr : LignesPartitions.Ligne(static_cast<std::size_t>(rang));
  if (!creation && (ligne == nullptr || !NomPartitionModifiable(static_cast<std::size_t>(rang)))) return false;
  const std::string nom = NomSaisi(texte, LongueurNomPartitionSaisie);
  const std::string ancien = ligne != nullptr ? ligne->Nom : std::string();
  // The comparison is exact, so changing only the case of a name goes on as a real renaming; the
  // duplicate test further down lets it through because both names have the same capitals.
  if (nom.empty() || nom == ancien) return false;
  if (NomReserve(nom)) {
    (void)Message(pcTexte("FicAffPartiesNomReserve"), pcAlerte, pcOk,
                  pcTexte(creation ? "WinConstCreationImpossible" : "WinConstModificationImpossible"));
    return false;
  }
  if (creation) {
    const std::vector<std::uint32_t> classes = ClassesSelectionnees();
    std::size_t n = 0;
    for (const std::uint32_t c : classes)
      for (const std::uint32_t p : TPartition::PartitionsDeClasse(Base(), c))
        if (NomEnMajuscules(TPartition::GetNom(Base(), p)) == NomEnMajuscules(nom)) {
          // The break makes n a count of classes that have the name, not of partitions.
          ++n;
          break;
        }
    // With 3 classes, n = 3 refuses, n = 1 asks whether to create for the other two, and n = 0
    // goes straight on. The n > 0 test keeps an empty class list from being reported as a
    // duplicate.
    if (n > 0 && n >= classes.size()) {
      (void)Message(pcTexte(classes.size() == 1 ? "FicAffPartiesNomDejaDansListe"
                                                : "La partition existe déjà pour les classes sélectionnées"),
                    pcAlerte, pcOk);
      return false;
    }
    if (n > 0) {
      const std::string question =
          Formater(pcTexte("La partition existe déjà pour %d classe(s) sélectionnée (s)"), {static_cast<int>(n)}) +
          "\r\n" + pcTexte("Confirmez-vous sa création pour les autres classes sélectionnées ?");
      if (Message(question, pcConfirmation, pcOuiNon) != pcOui) return false;
    }
  } else if (NomEnMajuscules(nom) != NomEnMajuscules(ancien) && LignesPartitions.RangDeNom(nom) >= 0) {
    (void)Message(pcTexte("FicAffPartiesNomDejaDansListe"), pcAlerte, pcOk);
    return false;
  }
  if (!CreerOuRenommerPartition(creation, nom, ancien)) {
    (void)RemplirPartitions();
    return false;
  }
  (void)RemplirPartitions();
  // The new name may sort elsewhere, so the row is selected by name and not by its former rank.
  SelectionnerPartition(LignesPartitions.RangDeNom(nom));
  return true;
}

// Handles all the selected classes in a single transaction. The first refusal leaves the loop with
// false and its text in refus, which is shown once EssayerDansTransaction has returned, so no
// message box waits inside the transaction.
bool TModelePartiesClasse::CreerOuRenommerPartition(bool creation, const std::string& nouveau, const std::string& ancien) {
  TNetBase* base = Base();
  const std::vector<std::uint32_t> classes = ClassesSelectionnees();
  // The partitions of the renamed row.
  std::vector<std::uint32_t> anciennes;
  if (!creation)
    if (const int r = LignesPartitions.RangDeNom(ancien); r >= 0)
      anciennes = LignesPartitions.Ligne(static_cast<std::size_t>(r))->Numeros;
  std::string refus;
  const bool fait = EssayerDansTransaction(base, [&] {
    for (const std::uint32_t classe : classes) {
      // The class may have gone since the selection was made, so it is checked inside the
      // transaction.
      if (!TAccesClasses::Existe(base, classe)) {
        refus = pcTexte("FicAffParties/ClasseNExistePlus");
        return false;
      }
      const std::vector<std::uint32_t> partitions = TPartition::PartitionsDeClasse(base, classe);
      TResultatParCode* r = nullptr;
      if (creation) {
        // A class that has the name already keeps its partition.
        if (std::any_of(partitions.begin(), partitions.end(), [&](std::uint32_t p) {
              return NomEnMajuscules(TPartition::GetNom(base, p)) == NomEnMajuscules(nouveau);
            }))
          continue;
        if (!TPartition::Creer(base, nouveau, classe, 0, &r)) {
          refus = pcRefus(r, "FicAffPartiesNomDejaDansListe");
          return false;
        }
      } else {
        for (const std::uint32_t p : partitions) {
          // Only partitions belonging to the renamed row are touched; the class's other partitions
          // are passed over.
          if (std::find(anciennes.begin(), anciennes.end(), p) == anciennes.end()) continue;
          if (!TPartition::ModifierNom(base, p, nouveau, &r)) {
            refus = pcRefus(r, "FicAffPartiesNomDejaDansListe");
            return false;
          }
          // One renaming per class, then on to the next class.
          break;
        }
      }
      delete r;
    }
    return true;
  });
  if (!fait && !refus.empty()) (void)Message(refus, pcAlerte, pcOk);
  return fait;
}

// ---- Parts: creation, renaming, head count

bool TModelePartiesClasse::EditerNomPartie(int rang, std::string_view texte) {
  // Without a selected partition row there is nothing to hold the part, so nothing is done.
  if (Contexte.ModeConsultation() || LignePartition < 0) return false;
  const bool renommer = rang >= 0;
  const TLigneNomPartage* ligne = renommer ? LignesParties.Ligne(static_cast<std::size_t>(rang)) : nullptr;
  if (renommer && ligne == nullptr) return false;
  // A generated partition blocks creation only; renaming an existing part does not look at
  // CreationParties.
  if (!renommer && !CreationParties) return false;
  const std::string nom = NomSaisi(texte, LongueurNomPartieSaisie);
  const std::string ancien = ligne != nullptr ? ligne->Nom : std::string();
  if (nom.empty() || nom == ancien) return false;
  return CreerOuRenommerParties(renommer, ancien, nom);
}

bool TModelePartiesClasse::CreerOuRenommerParties(bool renommer, const std::string& ancien, const std::string& nouveau) {
  TNetBase* base = Base();
  if (!renommer) {
    std::size_t n = 0;
    // Counts the selected partitions that already have the name. With 4 partitions, n = 4 refuses
    // and n = 1 asks whether to create the part in the other three.
    for (const std::uint32_t p : Selectionnees)
      if (TAccesPartiesDeClasse::ChercherParNom(base, p, nouveau) != 0) ++n;
    if (n > 0 && n >= Selectionnees.size()) {
      (void)Message(pcTexte(Selectionnees.size() == 1 ? "FicAffPartiesNomDejaDansListe"
                                                      : "Ce nom de partie existe déjà pour toutes les partitions concernées"),
                    pcAlerte, pcOk);
      return false;
    }
    if (n > 0) {
      const std::string question =
          Formater(pcTexte("La partie existe déjà pour %d partition(s) de classe"), {static_cast<int>(n)}) + "\r\n" +
          pcTexte("Confirmez-vous sa création pour les autres partitions sélectionnées ?");
      if (Message(question, pcConfirmation, pcOuiNon) != pcOui) return false;
    }
  } else if (NomEnMajuscules(nouveau) != NomEnMajuscules(ancien) && LignesParties.RangDeNom(nouveau) >= 0) {
    (void)Message(pcTexte("FicAffPartiesNomDejaDansListe"), pcAlerte, pcOk);
    return false;
  }
  std::vector<std::uint32_t> parties;
  if (renommer)
    if (const int r = LignesParties.RangDeNom(ancien); r >= 0) parties = LignesParties.Ligne(static_cast<std::size_t>(r))->Numeros;
  // The class and class part tables keep their positions.
  const TPositionGardee classes(TAccesClasses::Table(base)), parts(TAccesPartiesDeClasse::Table(base));
  std::string refus;
  const bool fait = EssayerDansTransaction(base, [&] {
    TResultatParCode* r = nullptr;
    if (renommer) {
      for (const std::uint32_t p : parties)
        if (!RenommerPartieDeClasse(base, p, nouveau, &r)) {
          refus = pcRefus(r, "FicAffPartiesNomDejaDansListe");
          return false;
        }
    } else {
      for (const std::uint32_t partition : Selectionnees) {
        // Partitions that already have the part are skipped, as the question put to the user
        // announced.
        if (TAccesPartiesDeClasse::ChercherParNom(base, partition, nouveau) != 0) continue;
        // The class is read from each partition, since the merged row may span several classes.
        if (!CreerPartieDeClasse(base, nouveau, TPartition::GetClasse(base, partition), partition, &r)) {
          refus = pcRefus(r, "FicAffPartiesNomDejaDansListe");
          return false;
        }
      }
    }
    delete r;
    return true;
  });
  if (!fait) {
    if (!refus.empty()) (void)Message(refus, pcAlerte, pcOk);
    // The rows are rebuilt after a failure too, so that the cell shows the stored name again and
    // not the typed one.
    RemplirParties();
    return false;
  }
  if (renommer) Contexte.TrierListeClasses();
  RemplirParties();
  Contexte.ActualiserAffichages();
  return true;
}

// Works only on a row holding a single part, as PartieSeule gives 0 for a merged one. Returns true
// only when the order succeeded, and leaves refreshing the display to the caller.
bool TModelePartiesClasse::EditerEffectif(std::size_t rang, std::string_view texte) {
  const std::uint32_t partie = PartieSeule(rang);
  std::uint32_t effectif = 0;
  if (Contexte.ModeConsultation() || partie == 0 || !EffectifSaisi(texte, effectif)) return false;
  // An unchanged value ends here without running an order.
  if (effectif == TAccesPartiesDeClasse::GetEffectifSaisi(Base(), partie)) return false;
  TResultatParCode* r = nullptr;
  if (!ModifierEffectifPartieDeClasse(Base(), partie, effectif, &r)) {
    (void)Message(pcRefus(r, "WinConstModificationImpossible"), pcAlerte, pcOk);
    return false;
  }
  delete r;
  return true;
}

// ---- Deletions

bool TModelePartiesClasse::SupprimerPartitions(std::size_t rang) {
  const TLigneNomPartage* ligne = LignesPartitions.Ligne(rang);
  if (Contexte.ModeConsultation() || ModeFenetre == 1 || ligne == nullptr) return false;
  TNetBase* base = Base();
  bool supprimee = false;
  // Copied so that the loop does not depend on the row staying in place while messages are shown
  // and orders run.
  const std::vector<std::uint32_t> partitions = ligne->Numeros;
  for (const std::uint32_t p : partitions) {
    const std::string nom = TPartition::GetNomFormate(base, p, 1);
    // Each partition is judged on its own: one in use, or one the user declines, is skipped and
    // the rest are still offered. Deletions already done therefore stand when a later one is
    // refused.
    if (TPartition::Utilisations(base, p, UtilisationPartitionPartieUtilisee) != 0) {
      (void)Message(Formater(pcTexte("WinAffPartitionSuppressionImpossibleUnePartitionUnReferencement_S"), {nom}),
                    pcAlerte, pcOk);
      continue;
    }
    if (Message(Formater(pcTexte("WinAffPartitionConfirmationSuppressionUnePartition_S"), {nom}), pcConfirmation,
                pcOuiNon) != pcOui)
      continue;
    TResultatParCode* r = nullptr;
    if (TPartition::Supprimer(base, p, Contexte.GestionEleves(), false, &r)) {
      supprimee = true;
      delete r;
    } else {
      (void)Message(pcRefus(r, "WinConstModificationImpossible"), pcAlerte, pcOk);
    }
  }
  if (supprimee) {
    // The selected row may be the deleted one, so the selection is dropped before refilling rather
    // than searched for by name.
    LignePartition = -1;
    (void)RemplirPartitions();
    Contexte.ActualiserAffichages();
  }
  return supprimee;
}

bool TModelePartiesClasse::SupprimerParties(std::size_t rang) {
  const TLigneNomPartage* ligne = LignesParties.Ligne(rang);
  if (Contexte.ModeConsultation() || ModeFenetre == 1 || ligne == nullptr) return false;
  TNetBase* base = Base();
  bool supprimee = false;
  const std::vector<std::uint32_t> parties = ligne->Numeros;
  for (const std::uint32_t p : parties) {
    const std::string nom = TAccesPartiesDeClasse::GetNomFormate(base, p, 2);
    // The three uses are combined in one mask, so a single one of them is enough to prevent the
    // deletion.
    if (TAccesPartiesDeClasse::Utilisations(base, p, UtilisationPartieVide | UtilisationPartieCours |
                                                           UtilisationPartiePartitionGeneree) != 0) {
      (void)Message(pcTexte("WinAffPartitionRefPartitionSuppressionPartieDeClasseImpossible"), pcAlerte, pcOk);
      continue;
    }
    if (Message(Formater(pcTexte("WinAffClasseConfirmationSuppressionUnePartieDeClasse_S"), {nom}), pcConfirmation,
                pcOuiNon) != pcOui)
      continue;
    TResultatParCode* r = nullptr;
    if (ExecuterOrdreGenre(OrdreSupprimerPartieDeClasse(base, p, Contexte.GestionEleves(), false), &r)) {
      supprimee = true;
      delete r;
    } else {
      (void)Message(pcRefus(r, "WinConstModificationImpossible"), pcAlerte, pcOk);
    }
  }
  // LignePartition is left as it is here, so RemplirPartitions finds the same partition again by
  // name and lists its remaining parts; if the partition has gone too, the selection falls to -1.
  if (supprimee) {
    // Deleting the last part may have deleted its partition.
    (void)RemplirPartitions();
    Contexte.ActualiserAffichages();
  }
  return supprimee;
}

// ---- Parts into classes and classes into parts

bool TModelePartiesClasse::TransformerPartieEnClasse(std::uint32_t partie) {
  TNetBase* base = Base();
  if (Contexte.ModeConsultation() || !TAccesPartiesDeClasse::Existe(base, partie)) return false;
  // The new class would take the part's name, so a class already bearing it stops the operation
  // before the user is asked.
  if (TAccesClasses::NumeroDeNom(base, TAccesPartiesDeClasse::GetNomFormate(base, partie, 0)) != 0) {
    (void)Message(pcTexte("WinRessoDejaDansListeDiv"), pcAlerte, pcOk);
    return false;
  }
  if (Message(pcTexte("WinRessoPartieEnDivision"), pcConfirmation, pcOuiNon) != pcOui) return false;
  // The part's class and name are read before the order, because the part no longer exists once it
  // has become a class.
  const std::uint32_t ancienne = TAccesPartiesDeClasse::GetClasse(base, partie);
  const std::string nom = TAccesPartiesDeClasse::GetNomFormate(base, partie, 0);
  // Done before the order, while the part's relatives can still be found from it.
  pcARafraichir(base, pcGenrePartie, partie);
  Contexte.RetirerCoursDeLaFiche(pcGenrePartie, partie);
  TResultatParCode* r = nullptr;
  const bool fait = ExecuterOrdreGenre(OrdreTransformerPartieEnClasse(base, partie), &r);
  if (fait) {
    // The order does not hand back a number, so the new class is found by the saved name.
    pcARafraichir(base, pcGenreClasse, TAccesClasses::NumeroDeNom(base, nom));
    pcARafraichir(base, pcGenreClasse, ancienne);
  }
  // Runs on success and on failure alike, as the counterpart of RetirerCoursDeLaFiche; returning
  // before it would leave the sheet without its lessons.
  Contexte.RemettreCoursDansLaFiche();
  if (!fait) {
    (void)Message(pcRefus(r, "WinConstModificationImpossible"), pcAlerte, pcOk);
    return false;
  }
  delete r;
  Contexte.TrierListeClasses();
  (void)RemplirPartitions();
  Contexte.ActualiserAffichages();
  return true;
}

bool TModelePartiesClasse::ClasseCompatibleAvecPartition(std::uint32_t classe, std::uint32_t partition) const {
  TNetBase* base = Base();
  const TGrilleSemaine grille = GrilleDeBase(base);
  std::array<TMotSemaines, 3> frequences{};
  for (std::size_t i = 0; i < 3; ++i) frequences[i] = MotDe(grille.DomainesFrequences[i]);
  // Places of one week: 5 days of 20 steps give 100.
  const std::uint32_t places = grille.NombreJours * grille.PasParJour;
  const TMotSemaines annee = MotDe(TypeDomaineHebdomadaire::AnneeEntiere());
  TSourceCoursBase source(base);
  TypeZOKRessource deClasse, deCible;
  // The class with the resources linked to it, against the partition's class with its own
  // but the parts of the partition itself, which are taught beside the new part.
  RemplirSemaineSimple(source, nullptr, frequences, places, pcGenreClasse, classe, true, annee, false, deClasse);
  const std::vector<std::uint32_t> voisines = TAccesPartiesDeClasse::PartiesDePartition(base, partition);
  TZoKAnnuelRessource annuel(source, false, places);
  annuel.FiltreRessources = [&](std::uint8_t genre, std::uint32_t numero) {
    // True keeps a resource in the occupation, so everything counts except the parts of this
    // partition.
    return genre != pcGenrePartie || std::find(voisines.begin(), voisines.end(), numero) == voisines.end();
  };
  annuel.Remplir(pcGenreClasse, TPartition::GetClasse(base, partition), true, annee, 0, false);
  // The target week is initialised first, then receives the annual occupation reduced to the same
  // simple form as deClasse, so that the two can be compared.
  InitialiserSemaineSimple(deCible, places);
  annuel.FusionnerSemaineSimple(deCible, annee, frequences);
  return SemainesSimplesCompatibles(deClasse, deCible);
}

// Tries the selected partitions in order and stops at the first one that takes the class. A
// partition that has the name, is incompatible, is declined or fails only moves on to the next.
bool TModelePartiesClasse::TransformerClasseEnPartie(std::uint32_t classe) {
  TNetBase* base = Base();
  if (Contexte.ModeConsultation() || !TAccesClasses::Existe(base, classe)) return false;
  // A class that has parts of its own cannot become a part.
  if (TAccesPartiesDeClasse::NombrePartiesDeClasse(base, classe) != 0) {
    (void)Message(pcTexte("WinRessoContientDeja"), pcAlerte, pcOk);
    return false;
  }
  if (Contexte.ClasseAvecConseils(classe)) {
    (void)Message(pcTexte("WinRessoConseilsCreesPourLaClasse"), pcAlerte, pcOk);
    return false;
  }
  // Kept from before the order, to find the resulting part by name in the partition afterwards.
  const std::string nom = TAccesClasses::GetNom(base, classe);
  const std::vector<std::uint32_t> partitions = Selectionnees;
  for (const std::uint32_t p : partitions) {
    if (TAccesPartiesDeClasse::ChercherParNom(base, p, nom) != 0) {
      (void)Message(pcTexte("WinRessoDejaDansListe"), pcAlerte, pcOk);
      continue;
    }
    if (!ClasseCompatibleAvecPartition(classe, p)) {
      (void)Message(pcTexte("WinRessoIncompatibles"), pcAlerte, pcOk);
      continue;
    }
    if (Message(pcTexte("WinRessoDesirezvous"), pcConfirmation, pcOuiNon) != pcOui) continue;
    pcARafraichir(base, pcGenreClasse, classe);
    Contexte.RetirerCoursDeLaFiche(pcGenreClasse, classe);
    TResultatParCode* r = nullptr;
    const bool fait = TProcedureOrdre(TAccesClasses::Table(base), "TOrdreTransformerClasseEnPartie", 0)
                          .Cardinal("NumeroClasse", classe)
                          .Cardinal("NumeroPartition", p)
                          .Executer(&r);
    if (fait) pcARafraichir(base, pcGenrePartie, TAccesPartiesDeClasse::ChercherParNom(base, p, nom));
    // Comes before the test of fait, so the lessons go back on the sheet whatever the outcome.
    Contexte.RemettreCoursDansLaFiche();
    if (!fait) {
      (void)Message(pcRefus(r, "WinConstModificationImpossible"), pcAlerte, pcOk);
      continue;
    }
    delete r;
    // The class is a part now: no other partition can take it.
    Contexte.TrierListeClasses();
    RemplirParties();
    Contexte.ActualiserAffichages();
    return true;
  }
  // Reached when no partition was selected or none of them took the class.
  return false;
}

}  // namespace brevanor
