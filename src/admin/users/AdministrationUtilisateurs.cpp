/*
 * Keeps the list of usage profiles and their users and carries out the edits made in it. The
 * lowest layer stores rows by number and re-sorts three indexes after each change; the next adds
 * the current row, the open level and one-based positions; the top one checks rights, calls the
 * editors and writes to Administration. A row edit works on a copy, writes the element first, then
 * the table through Appliquer, and finishes with Rafraichir. The current profile and user are
 * copies too, so they lag behind the table until Rafraichir rebuilds them.
 */
#include "admin/users/AdministrationUtilisateurs.h"

#include <algorithm>
#include <stdexcept>

#include "kernel/Traduire.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "platform/Collation.h"
#include "model/orders/Genres.h"

namespace brevanor {

namespace {

using G = GenreElementUtilisateur;
constexpr std::uint8_t auGenreQuestion = 1;
constexpr std::uint8_t auOuiNon = 3;
constexpr std::int32_t auOui = 6;
// The code length serves twice: as the limit handed to the editor and as the least number of
// non-space characters accepted.
constexpr int auLongueurCode = 2, auLongueurNom = 32, auMotDePasseMin = 8;

// Strips spaces only; tabs stay. A text made of nothing but spaces becomes empty, which EditerNom
// refuses for a profile but accepts for a user.
std::string auTrim(const std::string& s) {
  const auto debut = s.find_first_not_of(' ');
  if (debut == std::string::npos) return {};
  return s.substr(debut, s.find_last_not_of(' ') - debut + 1);
}

// Only a to z change, byte by byte, so the bytes of accented letters pass through untouched and
// the length stays the same.
std::string auMajuscules(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

// Reads the group part of the element, so the row must be a profile; auCode reads the user part
// and needs a user row.
std::string auNom(const TypeLigneAdministration& l) { return LireTexteCourt(&l.Element.Groupe.Nom); }
std::string auCode(const TypeLigneAdministration& l) { return LireTexteCourt(&l.Element.Utilisateur.Code); }
bool auEstProfil(const TypeLigneAdministration& l) { return l.Element.Genre == G::Groupe; }
bool auEstUtilisateur(const TypeLigneAdministration& l) { return l.Element.Genre == G::Utilisateur; }

// Lower levels come first and the name decides only between equal levels. A result of 0 leaves the
// decision to the caller, which falls back on row numbers.
int auCompareProfils(const TypeLigneAdministration& a, const TypeLigneAdministration& b) {
  if (a.Element.Groupe.Niveau != b.Element.Groupe.Niveau) return a.Element.Groupe.Niveau < b.Element.Groupe.Niveau ? -1 : 1;
  return platform::ComparerTexteLocale(auNom(a), auNom(b));
}

}  // namespace

const TColonneAdministrationDecl ColonnesAdministration[NombreColonnesAdministration] = {
    {"00", 40, "FicBaseUtilisateurCode", nullptr},
    {"01", 170, "WinConstNom", nullptr},
    {"02", 58, "FicBaseUtilisateurType", nullptr},
    {"03", 120, "FicBaseUtilisateurMotDePasse", nullptr},
    {"04", 20, "FicBaseUtilisateurVerrou", "FicBaseUtilisateurVerrouAide"}};

// An element numbered 0 is not stored yet and has no level unless the caller passes pourNouvelle.
// Profiles are level 1 and users level 2, the depths that Niveler and Basculer compare.
std::int32_t NiveauLigne(const TypeLigneAdministration& ligne, bool pourNouvelle) {
  if (ligne.Element.Numero == 0 && !pourNouvelle) return NiveauLigneAucun;
  switch (ligne.Element.Genre) {
    case G::Groupe: return 1;
    case G::Utilisateur: return 2;
    default: return NiveauLigneAucun;
  }
}

// ---------------------------------------------------------------------------
// The row table

std::uint32_t TAffichageBaseUtilisateur::NumeroSuivant() const {
  // Walks up to the first gap: rows 1, 2 and 4 give 3, and an empty table gives 1. This needs
  // Lignes to yield its keys in ascending order.
  std::uint32_t n = 1;
  for (const auto& [numero, ligne] : Lignes) {
    if (numero != n) break;
    ++n;
  }
  return n;
}

// Numbers freed by a deletion are used again, so a row number identifies a row only as long as
// that row exists. The result is at least 1, which leaves 0 free to mean no row.
std::uint32_t TAffichageBaseUtilisateur::Inserer(const TypeLigneAdministration& ligne) {
  const std::uint32_t n = NumeroSuivant();
  Lignes[n] = ligne;
  Reindexer();
  return n;
}

// Replaces an existing row and never adds one; an unknown number returns false, which
// AppliquerLigne answers with a full reload. The indexes are rebuilt because a new code, name or
// visibility can move the row.
bool TAffichageBaseUtilisateur::Ecrire(std::uint32_t numero, const TypeLigneAdministration& ligne) {
  auto it = Lignes.find(numero);
  if (it == Lignes.end()) return false;
  it->second = ligne;
  Reindexer();
  return true;
}

bool TAffichageBaseUtilisateur::Supprimer(std::uint32_t numero) {
  if (Lignes.erase(numero) == 0) return false;
  Reindexer();
  return true;
}

void TAffichageBaseUtilisateur::Vider() {
  Lignes.clear();
  Reindexer();
}

// The pointer leads to the stored row itself: a later Ecrire changes what it shows, and removing
// the row ends it. Callers that go on to modify the row take a copy first.
const TypeLigneAdministration* TAffichageBaseUtilisateur::Ligne(std::uint32_t numero) const {
  auto it = Lignes.find(numero);
  return it != Lignes.end() ? &it->second : nullptr;
}

// Visible rows sort first, so positions 1 to NombreLignesVisibles() are exactly the rows on show.
// Within that, a profile and its users stay together because a profile row carries its own number
// as Parent, the same value its users carry.
bool TAffichageBaseUtilisateur::AvantALAffichage(const TypeLigneAdministration& a, const TypeLigneAdministration& b) const {
  if (a.Visible != b.Visible) return a.Visible;
  if (a.Parent != b.Parent) {
    // A user is represented by its parent row, so users of two different profiles are ordered by
    // those profiles and not by their own codes.
    const auto profil = [this](const TypeLigneAdministration& l) -> const TypeLigneAdministration* {
      return auEstProfil(l) ? &l : Ligne(l.Parent);
    };
    const TypeLigneAdministration* pa = profil(a);
    const TypeLigneAdministration* pb = profil(b);
    if (pa != nullptr && pb != nullptr && auEstProfil(*pa) && auEstProfil(*pb)) {
      const int c = auCompareProfils(*pa, *pb);
      if (c != 0) return c < 0;
    }
    // Reached when two profiles have equal level and name, or when a parent row cannot be found;
    // the number still keeps the rows of one parent together.
    return a.Parent < b.Parent;
  }
  // Same parent from here on: the descending kind puts the profile ahead of its users.
  if (a.Element.Genre != b.Element.Genre) return a.Element.Genre > b.Element.Genre;
  if (auEstUtilisateur(a)) {
    // A new row heads the users of its profile whatever its code, which EditerCode relies on when
    // it expects the row directly below the profile.
    if (a.Nouvelle != b.Nouvelle) return a.Nouvelle;
    const int c = platform::ComparerTexteLocale(auCode(a), auCode(b));
    if (c != 0) return c < 0;
  } else if (auEstProfil(a)) {
    const int c = auCompareProfils(a, b);
    if (c != 0) return c < 0;
  }
  // The row number settles what is left, so rows with equal texts keep a definite order.
  return a.Propre < b.Propre;
}

// Empties and refills all three orders, so a loop that writes rows while it walks an index must
// walk a copy of it, as Basculer and SetNiveauCourant do.
void TAffichageBaseUtilisateur::Reindexer() {
  for (auto& index : Index_) {
    index.clear();
    for (const auto& [numero, ligne] : Lignes) index.push_back(numero);
  }
  const auto ligne = [this](std::uint32_t n) -> const TypeLigneAdministration& { return Lignes.at(n); };
  std::sort(Index_[Affichage].begin(), Index_[Affichage].end(),
            [&](std::uint32_t x, std::uint32_t y) { return AvantALAffichage(ligne(x), ligne(y)); });
  // By element: kind descending (usage profiles first), then record number.
  const auto parElement = [&](std::uint32_t x, std::uint32_t y) {
    const auto &a = ligne(x), &b = ligne(y);
    if (a.Element.Genre != b.Element.Genre) return a.Element.Genre > b.Element.Genre;
    if (a.Element.Numero != b.Element.Numero) return a.Element.Numero < b.Element.Numero;
    // Elements not stored yet share the number 0, so the row number has to separate them.
    return x < y;
  };
  std::sort(Index_[ParParent].begin(), Index_[ParParent].end(), [&](std::uint32_t x, std::uint32_t y) {
    const auto &a = ligne(x), &b = ligne(y);
    return a.Parent != b.Parent ? a.Parent < b.Parent : parElement(x, y);
  });
  std::sort(Index_[ParElement].begin(), Index_[ParElement].end(), parElement);
}

// ---------------------------------------------------------------------------
// The state of the list

TInfosAffichageBaseUtilisateur::TInfosAffichageBaseUtilisateur(IAdmininistrationBaseUtilisateur& administration,
                                                               const TypeLigneAdministration& serveur,
                                                               std::int32_t nombreNiveaux, std::int32_t niveauCourant)
    : NiveauCourant(niveauCourant), NombreNiveaux(nombreNiveaux), Administration(administration), Serveur(serveur) {}

// At NiveauCourant 1 a profile is visible and closed and its users are hidden; at 2 the profile is
// open and its users are visible. Passing ligne.Nouvelle gives a new row its normal level although
// its element has no number yet.
void TInfosAffichageBaseUtilisateur::Niveler(TypeLigneAdministration& ligne) const {
  const std::int32_t niveau = NiveauLigne(ligne, ligne.Nouvelle);
  ligne.Visible = NiveauCourant >= niveau;
  ligne.Deployee = niveau < NiveauCourant;
}

// Propre must equal the key of the row in the table, and a profile's Parent must equal its Propre.
// The count plus one is only a first guess: with rows 1, 2 and 4 it gives 4 while Inserer hands
// out 3, so the row is corrected and written again. The caller's row receives the final numbers.
std::uint32_t TInfosAffichageBaseUtilisateur::InsererNumerotee(TypeLigneAdministration& ligne, bool profil) {
  ligne.Propre = static_cast<std::uint32_t>(Lignes.Nombre()) + 1;
  if (profil) ligne.Parent = ligne.Propre;
  const std::uint32_t n = Lignes.Inserer(ligne);
  if (n != 0 && n != ligne.Propre) {
    ligne.Propre = n;
    if (profil) ligne.Parent = n;
    (void)Lignes.Ecrire(n, ligne);
  }
  return n;
}

// Rebuilds the table from Administration, which gives new row numbers and drops both the current
// row and whatever was opened or closed by hand: each row starts again from NiveauCourant.
void TInfosAffichageBaseUtilisateur::Remplir() {
  LigneCourante = 0;
  Lignes.Vider();
  const std::vector<std::uint32_t> groupes = Administration.ListerElements(G::Groupe, 0);
  TypeElementBaseUtilisateur e;
  std::int32_t position = -1;
  while (Administration.LireElementSuivant(G::Groupe, e, position, groupes)) {
    // A profile left out here takes its users with it, since they are listed only after this test.
    if (!Administration.EstElementAdministrable(e)) continue;
    TypeLigneAdministration profil;
    profil.Element = e;
    Niveler(profil);
    if (InsererNumerotee(profil, true) == 0) continue;
    const std::vector<std::uint32_t> utilisateurs =
        Administration.ListerUtilisateursDuGroupe(e.Numero, Serveur.Element.Profil.Ident);
    TypeElementBaseUtilisateur u;
    std::int32_t p = -1;
    while (Administration.LireElementSuivant(G::Utilisateur, u, p, utilisateurs)) {
      if (!Administration.EstElementAdministrable(u)) continue;
      TypeLigneAdministration ligne;
      ligne.Element = u;
      // The link is the profile's row number, not its element number; InsererNumerotee has just
      // set it through the reference.
      ligne.Parent = profil.Propre;
      Niveler(ligne);
      (void)InsererNumerotee(ligne, false);
    }
  }
}

// Two numbers decide what happens. A row number with element number 0 removes the row, both
// numbers set rewrite it, an element number alone inserts a row, and neither counts as a failure.
// The caller's Propre is updated, to 0 after a removal and to the new number after an insertion.
void TInfosAffichageBaseUtilisateur::AppliquerLigne(TypeLigneAdministration& ligne) {
  TypeLigneAdministration courante;
  const TypeLigneAdministration* c = Lignes.Ligne(LigneCourante);
  // Taken before the table changes, to be compared with the position afterwards; 0 stands for no
  // current row.
  const std::int32_t avant = c != nullptr ? PositionDeLigne(*c) : 0;
  bool echec = false;
  if (ligne.Propre != 0 && ligne.Element.Numero == 0) {
    echec = !Lignes.Supprimer(ligne.Propre);
    if (ligne.Propre == LigneCourante) LigneCourante = 0;
    ligne.Propre = 0;
  } else if (ligne.Propre != 0) {
    echec = !Lignes.Ecrire(ligne.Propre, ligne);
  } else if (ligne.Element.Numero != 0) {
    Niveler(ligne);
    if (InsererNumerotee(ligne, auEstProfil(ligne)) == 0) return;
  } else {
    echec = true;
  }
  // The table no longer matches what the caller believes, so it is rebuilt as a whole, which also
  // clears the current row.
  if (echec) {
    Remplir();
    return;
  }
  // A current row that has moved is dropped, for instance when a new code sorts it elsewhere. The
  // editing methods then pass the new position to Rafraichir to select it again.
  c = Lignes.Ligne(LigneCourante);
  if (c != nullptr && PositionDeLigne(*c) != avant) LigneCourante = 0;
}

// Adds a row for a user who does not exist in Administration yet and returns its position, or 0 if
// the parent is not a profile row of the table. The element is the default one; EditerCode gives
// it a code and stores it, or takes the row away again.
std::int32_t TInfosAffichageBaseUtilisateur::AjouterLigneNouvelUtilisateur(const TypeLigneAdministration& profil,
                                                                          TypeLigneAdministration& ligne) {
  if (!auEstProfil(profil) || profil.Propre == 0) return 0;
  ligne = {};
  ligne.Element = Administration.ElementParDefaut(G::Utilisateur);
  ligne.Parent = profil.Propre;
  ligne.Nouvelle = true;
  // Niveler is not used here because it looks at NiveauCourant alone: at level 1 a profile opened
  // by hand must still show its new user.
  ligne.Visible = NiveauCourant >= 2 || profil.Deployee;
  if (InsererNumerotee(ligne, false) == 0) return 0;
  return PositionDeLigne(ligne);
}

// Opens or closes one profile. With two levels a user row is refused, since 2 >= 2, and so is a
// position outside the list.
bool TInfosAffichageBaseUtilisateur::Basculer(std::int32_t position) {
  TypeLigneAdministration profil;
  if (!LigneALaPosition(position, profil) || NiveauLigne(profil, true) >= NombreNiveaux) return false;
  const bool etaitRepliee = !profil.Deployee;
  profil.Deployee = !profil.Deployee;
  if (!Lignes.Ecrire(profil.Propre, profil)) return false;
  const std::int32_t niveau = NiveauLigne(profil, true);
  // The usage profile's users follow it in the by-parent order.
  const std::vector<std::uint32_t> ordre = Lignes.Index(TAffichageBaseUtilisateur::ParParent);
  for (std::uint32_t n : ordre) {
    const TypeLigneAdministration* l = Lignes.Ligne(n);
    if (l == nullptr || l->Parent != profil.Propre || n == profil.Propre) continue;
    const std::int32_t sien = NiveauLigne(*l, true);
    if (sien <= niveau) continue;
    TypeLigneAdministration copie = *l;
    // Opening shows only the next level down: for a profile of level 1 that is its users, level 2.
    // Closing hides them all.
    copie.Visible = etaitRepliee && sien == niveau + 1;
    copie.Deployee = false;
    (void)Lignes.Ecrire(n, copie);
  }
  return true;
}

// Applies the new level to all rows, overriding profiles opened or closed by hand. Asking for the
// level already in force returns early and leaves them as they are.
void TInfosAffichageBaseUtilisateur::SetNiveauCourant(std::int32_t niveau) {
  if (niveau == NiveauCourant) return;
  NiveauCourant = niveau;
  const std::vector<std::uint32_t> numeros = Lignes.Index(TAffichageBaseUtilisateur::ParElement);
  for (std::uint32_t n : numeros) {
    TypeLigneAdministration l = *Lignes.Ligne(n);
    Niveler(l);
    (void)Lignes.Ecrire(n, l);
  }
}

// A number without a row, or a row deeper than the levels in use, sets the current row to 0
// instead of keeping the old one.
void TInfosAffichageBaseUtilisateur::SetLigneCourante(std::uint32_t numero) {
  const TypeLigneAdministration* l = Lignes.Ligne(numero);
  LigneCourante = l != nullptr && l->Propre == numero && NiveauLigne(*l, true) <= NombreNiveaux ? numero : 0;
}

std::int32_t TInfosAffichageBaseUtilisateur::NombreLignesVisibles() const {
  std::int32_t n = 0;
  for (std::uint32_t numero : Lignes.Index(TAffichageBaseUtilisateur::Affichage)) n += Lignes.Ligne(numero)->Visible ? 1 : 0;
  return n;
}

// Positions count from 1 and 0 means absent. The search uses ligne.Propre alone, so an outdated
// copy of a row still finds its present place. Hidden rows have positions too, after the visible
// ones.
std::int32_t TInfosAffichageBaseUtilisateur::PositionDeLigne(const TypeLigneAdministration& ligne) const {
  const auto& index = Lignes.Index(TAffichageBaseUtilisateur::Affichage);
  const auto it = std::find(index.begin(), index.end(), ligne.Propre);
  return it != index.end() ? static_cast<std::int32_t>(it - index.begin()) + 1 : 0;
}

// Also returns hidden rows, so a caller that acts on what is on show must test Visible itself.
// Outside 1 to the number of rows, ligne is left untouched.
bool TInfosAffichageBaseUtilisateur::LigneALaPosition(std::int32_t position, TypeLigneAdministration& ligne) const {
  const auto& index = Lignes.Index(TAffichageBaseUtilisateur::Affichage);
  if (position < 1 || static_cast<std::size_t>(position) > index.size()) return false;
  ligne = *Lignes.Ligne(index[static_cast<std::size_t>(position) - 1]);
  return true;
}

bool TInfosAffichageBaseUtilisateur::LigneDeElement(const TypeElementBaseUtilisateur& element,
                                                    TypeLigneAdministration& ligne) const {
  // Number 0 is shared by elements not stored yet, so it cannot identify one.
  if (element.Numero == 0) return false;
  for (std::uint32_t n : Lignes.Index(TAffichageBaseUtilisateur::ParElement)) {
    const TypeLigneAdministration* l = Lignes.Ligne(n);
    if (l->Element.Genre == element.Genre && l->Element.Numero == element.Numero) {
      ligne = *l;
      return true;
    }
  }
  return false;
}

// ---------------------------------------------------------------------------
// The frame's rules

TModeleAdministrationUtilisateurs::TModeleAdministrationUtilisateurs(IAdmininistrationBaseUtilisateur* administration,
                                                                     const TLoginUtilisateur& login,
                                                                     TContexteApplication* contexte,
                                                                     IEditeursAdministration& editeurs)
    : Superviseur(login.EstSuperviseur()),
      LectureSeule(login.Etat() != EtatModification),
      Infos(administration != nullptr ? *administration
                                      : throw std::runtime_error(TraduireOuCle("FicBaseUtilisateurPasDInterface")),
            {}, 2, 2),
      Administration(*administration),
      Contexte(contexte),
      Editeurs(editeurs) {
  // The null test sits in the initialiser of Infos because a reference is bound there, before this
  // body runs. The two levels start with level 2 in force, so profiles are open at first.
  TypeLigneAdministration serveur;
  serveur.Element = Administration.ElementParDefaut(G::ProfilServeur);
  if (!Administration.ChercherElement(G::ProfilServeur, NomProfilServeurParDefaut, serveur.Element))
    throw std::runtime_error(TraduireOuCle("FicBaseUtilisateurPasDeProfilServeur"));
  // Has to precede Recharger: Remplir lists the users of a profile through the identifier of this
  // server profile.
  Infos.Serveur = serveur;
  ProfilCourant.Element = Administration.ElementParDefaut(G::Groupe);
  UtilisateurCourant.Element = Administration.ElementParDefaut(G::Utilisateur);
  Recharger();
}

void TModeleAdministrationUtilisateurs::Dire(const std::string& texte) const {
  (void)AfficherMessageDonnees(Contexte, texte, GenreMessageInformation, BoutonsMessageOk);
}

// Speaks only if Administration gives a reason for the refusal; an empty text shows no message.
void TModeleAdministrationUtilisateurs::Refuse() const {
  const std::string texte = Administration.DernierRefus();
  if (!texte.empty()) Dire(texte);
}

// Any answer other than auOui counts as no.
bool TModeleAdministrationUtilisateurs::Demander(const std::string& texte) const {
  return AfficherMessageDonnees(Contexte, texte, auGenreQuestion, auOuiNon) == auOui;
}

// Without a current row the result is a default row, which Rafraichir recognises by its Propre of
// 0.
TypeLigneAdministration TModeleAdministrationUtilisateurs::LigneCourante() const {
  TypeLigneAdministration l;
  const TypeLigneAdministration* c = Infos.Table().Ligne(Infos.LigneCourante);
  if (c != nullptr) l = *c;
  return l;
}

// Remplir clears the current row, so Rafraichir looks for the element that was current before and
// uses selection when it is not found on show.
void TModeleAdministrationUtilisateurs::Recharger(std::int32_t selection) {
  Infos.Remplir();
  Rafraichir(selection);
}

// Chooses the row to select, then rebuilds the current profile and user from it. A visible current
// row wins; a hidden user gives way to its profile; without a current row the last current element
// is looked up, and failing that the position passed stands. With neither a current row nor a
// position, nothing is selected.
void TModeleAdministrationUtilisateurs::Rafraichir(std::int32_t selection) {
  std::int32_t p = selection;
  const TypeLigneAdministration* c = Infos.Table().Ligne(Infos.LigneCourante);
  if (Infos.LigneCourante != 0 || p != 0) {
    if (c == nullptr) {
      TypeLigneAdministration trouvee;
      // Both copies still hold the values of the previous refresh here. Element numbers are
      // compared because row numbers can change in a reload.
      const TypeElementBaseUtilisateur& e = UtilisateurEstCourant() ? UtilisateurCourant.Element : ProfilCourant.Element;
      if (Infos.LigneDeElement(e, trouvee) && trouvee.Visible) p = Infos.PositionDeLigne(trouvee);
    } else if (c->Visible) {
      p = Infos.PositionDeLigne(*c);
    } else if (auEstUtilisateur(*c)) {
      const TypeLigneAdministration* profil = Infos.Table().Ligne(c->Parent);
      p = profil != nullptr && profil->Visible ? Infos.PositionDeLigne(*profil) : 0;
    }
  }
  const std::int32_t visibles = Infos.NombreLignesVisibles();
  // After a deletion at the end the selection falls on the new last row: position 5 with 4 visible
  // rows left becomes 4. Since visible rows come first, a position within this limit is never a
  // hidden row.
  p = std::min(p, visibles);
  TypeLigneAdministration l;
  if (p > 0 && Infos.LigneALaPosition(p, l)) {
    Infos.SetLigneCourante(l.Propre);
    PositionSelectionnee = Infos.LigneCourante != 0 ? p : 0;
  } else {
    Infos.LigneCourante = 0;
    PositionSelectionnee = 0;
  }
  // From here the two copies are reset to default elements and refilled, so no value of the
  // earlier selection survives. For a user row the profile comes from its parent row, so both are
  // set; for a profile row the user stays at its default.
  const TypeLigneAdministration courante = LigneCourante();
  ProfilCourant = {};
  ProfilCourant.Element = Administration.ElementParDefaut(G::Groupe);
  UtilisateurCourant = {};
  UtilisateurCourant.Element = Administration.ElementParDefaut(G::Utilisateur);
  if (courante.Propre != 0) {
    if (auEstProfil(courante)) {
      ProfilCourant = courante;
    } else if (const TypeLigneAdministration* profil = Infos.Table().Ligne(courante.Parent)) {
      ProfilCourant = *profil;
    }
    if (auEstUtilisateur(courante)) UtilisateurCourant = courante;
  }
  NombreLignes = visibles;
  MontrerSelection = ProfilEstCourant();
}

// A position that names no visible row leaves the current row alone, and Rafraichir then returns
// to that row.
void TModeleAdministrationUtilisateurs::Selection(std::int32_t position) {
  TypeLigneAdministration l;
  if (Infos.LigneALaPosition(position, l) && l.Visible) Infos.SetLigneCourante(l.Propre);
  Rafraichir(position);
}

void TModeleAdministrationUtilisateurs::BoutonNiveau(std::int32_t niveau) {
  Infos.SetNiveauCourant(niveau);
  Rafraichir(PositionSelectionnee);
}

// Only opens: a click on the code cell of an open profile, of a user or in another column does
// nothing here.
void TModeleAdministrationUtilisateurs::Clic(ColonneAdministration colonne, std::int32_t position) {
  TypeLigneAdministration l;
  if (colonne != ColonneAdministration::Code || !Infos.LigneALaPosition(position, l)) return;
  if (auEstProfil(l) && !l.Deployee) {
    (void)Infos.Basculer(position);
    // l was read before Basculer and is out of date, but its row number still finds the position.
    Rafraichir(Infos.PositionDeLigne(l));
  }
}

void TModeleAdministrationUtilisateurs::Appliquer(TypeLigneAdministration& ligne) {
  Infos.AppliquerLigne(ligne);
}

// After a refusal the element is read again, so the table shows the stored values and not the
// rejected ones. The row is written in both cases, and the caller's copy ends up with the same
// values.
void TModeleAdministrationUtilisateurs::ModifierEtAppliquer(TypeLigneAdministration& ligne) {
  if (!Administration.ModifierElement(ligne.Element)) {
    Refuse();
    ligne.Element = Administration.LireElement(ligne.Element.Genre, ligne.Element.Numero);
  }
  Appliquer(ligne);
}

// A read-only login stops here, before any editor opens. Position 0 reaches EditerNom, where it
// means a new profile; the other columns have no use for it.
void TModeleAdministrationUtilisateurs::Editer(ColonneAdministration colonne, std::int32_t position) {
  if (LectureSeule) return;
  switch (colonne) {
    case ColonneAdministration::Code: EditerCode(position); break;
    case ColonneAdministration::Nom: EditerNom(position); break;
    case ColonneAdministration::Type:
      if (position != 0) EditerType();
      break;
    case ColonneAdministration::MotDePasse: EditerMotDePasse(position); break;
    case ColonneAdministration::Verrou: EditerVerrou(); break;
  }
}

// Edits the code of the current user, or creates a user when only a profile is selected. In that
// second case a temporary row goes into the table first so that the editor has a cell to work in.
void TModeleAdministrationUtilisateurs::EditerCode(std::int32_t position) {
  if (!ProfilEstCourant() || position == 0) return;
  if (!UtilisateurEstCourant()) {
    TypeLigneAdministration profil = ProfilCourant;
    const std::int32_t pProfil = Infos.PositionDeLigne(profil);
    if (!profil.Deployee) {
      (void)Infos.Basculer(pProfil);
      // Basculer changed the row in the table, not this copy, and AjouterLigneNouvelUtilisateur
      // reads Deployee from what it is given.
      profil = *Infos.Table().Ligne(profil.Propre);
    }
    TypeLigneAdministration nouvelle;
    const std::int32_t p = Infos.AjouterLigneNouvelUtilisateur(profil, nouvelle);
    // The new row must stand directly under its profile: for a profile at 3, p must be 4. Anything
    // else means the list is not in the expected order, and it is reloaded without opening an
    // editor.
    if (p == 0 || p != Infos.PositionDeLigne(profil) + 1) {
      Recharger(PositionSelectionnee);
      return;
    }
    Infos.SetLigneCourante(nouvelle.Propre);
    // Makes the new row the current user, which the edit below starts from.
    Rafraichir(p);
    position = p;
  }
  TypeLigneAdministration ligne = UtilisateurCourant;
  // The right is checked only for a stored user; a new row has nothing to protect yet.
  if (Editeurs.EditionDemandee() && ligne.Element.Numero != 0 && !Administration.PeutModifier(ligne.Element)) {
    Dire(TraduireOuCle("FicBaseUtilisateurModificationInterdite"));
    return;
  }
  const std::string avant = auCode(ligne);
  std::string texte = avant;
  bool fait = false;
  // Each continue opens the editor again with the text just refused, in capitals, so the user can
  // correct it. Leaving the editor any other way than by accepting ends the loop with fait still
  // false.
  while (Editeurs.EditerTexte(ColonneAdministration::Code, position, auLongueurCode, texte) ==
         FinEditionAdministration::Acceptee) {
    texte = auMajuscules(texte);
    // Spaces do not count: "A " has one usable character and is refused, while "ab" has become
    // "AB" and passes.
    if (static_cast<int>(std::count_if(texte.begin(), texte.end(), [](char c) { return c != ' '; })) < auLongueurCode) {
      Dire(TraduireOuCle("FicBaseUtilisateurCodeDeuxCaracteres"));
      continue;
    }
    // An unchanged code of a stored user needs no write.
    if (texte == avant && ligne.Element.Numero != 0) break;
    TypeElementBaseUtilisateur autre;
    // Finding the user's own record is no conflict, hence the comparison of numbers.
    if (Administration.ChercherElement(G::Utilisateur, texte, autre) && autre.Numero != ligne.Element.Numero) {
      Dire(TraduireOuCle("FicBaseUtilisateurExistant"));
      continue;
    }
    EcrireTexteCourt(&ligne.Element.Utilisateur.Code, 3, texte);
    // The login follows the code: changing one here replaces the other as well.
    EcrireTexteCourt(&ligne.Element.Utilisateur.Login, 30, texte);
    if (ligne.Nouvelle) {
      // Cleared before the row is written, so that it takes its place by code instead of staying
      // first.
      ligne.Nouvelle = false;
      if (!Administration.CreerElement(ligne.Element)) {
        Refuse();
      } else {
        // A user's administration mark follows the profile it is created under. It is stored with
        // a second write, and only when the record differs.
        const std::uint8_t admin = Administration.EstElementProtege(ProfilCourant.Element) ? 1 : 0;
        if (ligne.Element.Utilisateur.Administration != admin) {
          ligne.Element.Utilisateur.Administration = admin;
          (void)Administration.ModifierElement(ligne.Element);
        }
        TypeElementBaseUtilisateur affectation = Administration.ElementParDefaut(G::Affectation);
        // A user belongs to a profile through this assignment, so if it cannot be created the user
        // just stored is deleted again.
        if (!Administration.CreerAffectationEntre(affectation, Infos.Serveur.Element, ligne.Element,
                                                  ProfilCourant.Element)) {
          Refuse();
          (void)Administration.SupprimerElement(ligne.Element);
        }
      }
      // Covers both outcomes: an element with a number keeps its row, and one whose number is 0
      // loses it.
      Appliquer(ligne);
    } else {
      ModifierEtAppliquer(ligne);
    }
    fait = true;
    break;
  }
  if (!fait && ligne.Nouvelle) {
    // A new row left without a stored user goes.
    ligne.Element.Numero = 0;
    Appliquer(ligne);
  }
  Rafraichir(Infos.PositionDeLigne(ligne));
}

// Position 0 creates a profile; otherwise the name of the current user is edited, or that of the
// profile when no user is selected. Profile names must be filled in and unique, while a user's
// name may be empty or shared.
void TModeleAdministrationUtilisateurs::EditerNom(std::int32_t position) {
  const bool creation = position == 0;
  if (!ProfilEstCourant() && !creation) return;
  if (creation || !UtilisateurEstCourant()) {
    TypeLigneAdministration ligne = creation ? TypeLigneAdministration{} : ProfilCourant;
    if (creation) ligne.Element = Administration.ElementParDefaut(G::Groupe);
    const std::string avant = auNom(ligne);
    std::string texte = avant;
    while (Editeurs.EditerTexte(ColonneAdministration::Nom, position, auLongueurNom, texte) ==
           FinEditionAdministration::Acceptee) {
      texte = auTrim(texte);
      if (texte.empty()) {
        Dire(TraduireOuCle("FicBaseUtilisateurNomVide"));
        continue;
      }
      // An unchanged name needs no write, but during a creation the default name may be accepted
      // as it is.
      if (texte == avant && !creation) break;
      TypeElementBaseUtilisateur autre;
      if (Administration.ChercherElement(G::Groupe, texte, autre) && autre.Numero != ligne.Element.Numero) {
        Dire(TraduireOuCle("FicBaseUtilisateurGroupeExistant"));
        continue;
      }
      EcrireTexteCourt(&ligne.Element.Groupe.Nom, 32, texte);
      if (creation) {
        if (Administration.CreerElement(ligne.Element)) {
          // The new element has a number but no row yet, so this inserts one and sets
          // ligne.Propre, which the next line needs.
          Appliquer(ligne);
          Infos.SetLigneCourante(ligne.Propre);
        } else {
          Refuse();
        }
      } else {
        ModifierEtAppliquer(ligne);
      }
      break;
    }
    // A creation that was cancelled or refused has no row, and the previous selection is kept.
    Rafraichir(ligne.Propre != 0 ? Infos.PositionDeLigne(ligne) : PositionSelectionnee);
    return;
  }
  TypeLigneAdministration ligne = UtilisateurCourant;
  if (!Administration.PeutModifier(ligne.Element)) {
    Dire(TraduireOuCle("FicBaseUtilisateurModificationInterdite"));
    return;
  }
  const std::string avant = LireTexteCourt(&ligne.Element.Utilisateur.Nom);
  std::string texte = avant;
  if (Editeurs.EditerTexte(ColonneAdministration::Nom, position, auLongueurNom, texte) ==
      FinEditionAdministration::Acceptee) {
    texte = auTrim(texte);
    // Compared after trimming, so adding spaces around the name writes nothing.
    if (texte != avant) {
      EcrireTexteCourt(&ligne.Element.Utilisateur.Nom, 32, texte);
      ModifierEtAppliquer(ligne);
    }
  }
  Rafraichir(Infos.PositionDeLigne(ligne));
}

// Switches a profile between modification and consultation. An administration profile is left out
// before any question is put, and a level that is none of the three stays unchanged.
void TModeleAdministrationUtilisateurs::EditerType() {
  if (!ProfilEstCourant() || UtilisateurEstCourant()) return;
  TypeLigneAdministration ligne = ProfilCourant;
  const std::uint8_t niveau = ligne.Element.Groupe.Niveau;
  if (niveau == NiveauAdministration) return;
  if (!Demander(TraduireOuCle("FicBaseUtilisateurConfirmerModification"))) return;
  if (niveau == NiveauModification) {
    ligne.Element.Groupe.Niveau = NiveauConsultation;
  } else if (niveau == NiveauConsultation) {
    ligne.Element.Groupe.Niveau = NiveauModification;
  } else {
    return;
  }
  ModifierEtAppliquer(ligne);
  Rafraichir(Infos.PositionDeLigne(ligne));
}

// Two conditions reserve the change to the supervisor: a protected user, and a user whose
// ChangementPropre is 0.
void TModeleAdministrationUtilisateurs::EditerMotDePasse(std::int32_t position) {
  if (!UtilisateurEstCourant() || UtilisateurCourant.Element.Numero == 0) return;
  const TypeLigneAdministration ligne = UtilisateurCourant;
  if (Administration.EstElementProtege(ligne.Element) && !Superviseur) {
    Dire(TraduireOuCle("FicBaseUtilisateurModificationInterdite"));
    return;
  }
  if (ligne.Element.Utilisateur.ChangementPropre == 0 && !Superviseur) {
    Dire(TraduireOuCle("FicBaseUtilisateurMotDePasseVerrouille"));
    return;
  }
  TMotDePasseSaisi saisi;
  while (Editeurs.EditerMotDePasse(position, saisi) == FinEditionAdministration::Acceptee) {
    // Seven characters are refused, eight accepted. The entry is erased before the editor opens
    // again, unlike the code and name editors, which keep the text.
    if (saisi.NombreCaracteres() < static_cast<std::size_t>(auMotDePasseMin)) {
      Dire(TraduireOuCle("FicBaseUtilisateurMotDePasseAuMoins") + " " + std::to_string(auMotDePasseMin) + " " +
           TraduireOuCle("FicBaseUtilisateurCaracteres"));
      saisi.Effacer();
      continue;
    }
    // The new password counts as set only if it also verifies afterwards; a failure of either step
    // gives the same message.
    if (Administration.DefinirMotDePasse(ligne.Element, saisi.Texte()) &&
        Administration.VerifierMotDePasse(ligne.Element, saisi.Texte())) {
      TypeLigneAdministration relue = ligne;
      // The element is read back so that the row carries the record as it stands after the change.
      relue.Element = Administration.LireElement(G::Utilisateur, ligne.Element.Numero);
      Appliquer(relue);
    } else {
      Dire(TraduireOuCle("FicBaseUtilisateurMotDePasseNonModifie"));
    }
    break;
  }
  Rafraichir(PositionSelectionnee);
}

// Flips ChangementPropre between 0 and 1; Cellule shows the lock for 0. A protected user is
// refused here even to the supervisor.
void TModeleAdministrationUtilisateurs::EditerVerrou() {
  if (!UtilisateurEstCourant() || UtilisateurCourant.Element.Numero == 0) return;
  TypeLigneAdministration ligne = UtilisateurCourant;
  if (Administration.EstElementProtege(ligne.Element)) {
    Dire(TraduireOuCle("FicBaseUtilisateurModificationInterdite"));
    return;
  }
  ligne.Element.Utilisateur.ChangementPropre = ligne.Element.Utilisateur.ChangementPropre != 0 ? 0 : 1;
  ModifierEtAppliquer(ligne);
  Rafraichir(Infos.PositionDeLigne(ligne));
}

void TModeleAdministrationUtilisateurs::Supprimer() {
  if (LectureSeule || !ProfilEstCourant()) return;
  if (UtilisateurEstCourant()) {
    TypeLigneAdministration ligne = UtilisateurCourant;
    // All three conditions must hold: the user is stored, Administration permits the deletion, and
    // the login is the supervisor.
    if (ligne.Element.Numero == 0 || !Administration.PeutSupprimer(ligne.Element) || !Superviseur) {
      Dire(TraduireOuCle("FicBaseUtilisateurSuppressionInterdite"));
      return;
    }
    if (!Demander(TraduireOuCle("FicBaseUtilisateurSupprimerUtilisateur") + " '" + auCode(ligne) + "'?")) return;
    if (Administration.SupprimerElement(ligne.Element)) {
      // AppliquerLigne removes the row if the element's number is 0 after the deletion and
      // rewrites it otherwise.
      Appliquer(ligne);
    } else {
      Refuse();
    }
    Rafraichir(PositionSelectionnee);
    return;
  }
  TypeLigneAdministration ligne = ProfilCourant;
  // Asked of Administration and not of the rows, because Remplir leaves out users that are not
  // administrable and the list may therefore show fewer than there are.
  if (Administration.GroupeUtiliseSurProfil(Infos.Serveur.Element.Profil.Ident, ligne.Element.Numero)) {
    Dire(TraduireOuCle("FicBaseUtilisateurProfilOccupe") + " '" + auNom(ligne) + "'.\r\n" +
         TraduireOuCle("FicBaseUtilisateurReaffecter"));
    return;
  }
  if (!Demander(TraduireOuCle("FicBaseUtilisateurSupprimerProfil") + " '" + auNom(ligne) + "'?")) return;
  if (Administration.SupprimerElement(ligne.Element)) {
    Appliquer(ligne);
    Rafraichir(PositionSelectionnee);
  } else {
    Refuse();
  }
}

// Decides whether an edit or deletion may begin, and tells the user why not in most of the
// refusals for a profile. A user row passes at once, as the editing methods make their own checks
// on users.
bool TModeleAdministrationUtilisateurs::DemandeAutorisee(bool modification, ColonneAdministration colonne) {
  if (LectureSeule || !ProfilEstCourant()) return false;
  if (UtilisateurEstCourant()) return true;
  const bool protege = Administration.EstElementProtege(ProfilCourant.Element);
  // On a profile the code column means adding a user, which the supervisor may do even where the
  // profile itself is protected. The refusal for other logins gives no message.
  if (modification && colonne == ColonneAdministration::Code) {
    if (Superviseur) return true;
    if (protege || !Administration.PeutModifier(ProfilCourant.Element)) return false;
  }
  if (protege) {
    Dire(TraduireOuCle("FicBaseUtilisateurProfilAdministration"));
    return false;
  }
  if (!Superviseur && Administration.GroupeUtiliseSurProfil(Infos.Serveur.Element.Profil.Ident, ProfilCourant.Element.Numero)) {
    Dire(TraduireOuCle("FicBaseUtilisateurProfilAvecUtilisateurs"));
    return false;
  }
  if (!Administration.PeutModifier(ProfilCourant.Element)) {
    Dire(TraduireOuCle("FicBaseUtilisateurModificationProfilInterdite"));
    return false;
  }
  return true;
}

// Says whether the current user may be dragged. A protected user stays put for all logins, while
// leaving a protected profile is open to the supervisor.
bool TModeleAdministrationUtilisateurs::RequeteDeplacement() {
  if (LectureSeule || !ProfilEstCourant() || !UtilisateurEstCourant() || UtilisateurCourant.Element.Numero == 0)
    return false;
  if (Administration.EstElementProtege(UtilisateurCourant.Element)) {
    Dire(TraduireOuCle("FicBaseUtilisateurModificationInterdite"));
    return false;
  }
  if (Administration.EstElementProtege(ProfilCourant.Element) && !Superviseur) {
    Dire(TraduireOuCle("FicBaseUtilisateurProfilAdministration"));
    return false;
  }
  return true;
}

// Applies the same target rules as Deposer: green for a profile that would accept the user, navy
// for the one it is already in, red where a drop is refused or no visible row lies. A user row
// stands for its profile.
CouleurFantomeAdministration TModeleAdministrationUtilisateurs::CouleurFantome(bool enDeplacement,
                                                                              std::int32_t position) const {
  if (!enDeplacement) return CouleurFantomeAdministration::Liste;
  TypeLigneAdministration l;
  if (!Infos.LigneALaPosition(position, l) || !l.Visible) return CouleurFantomeAdministration::Rouge;
  const TypeLigneAdministration* profil = auEstProfil(l) ? &l : Infos.Table().Ligne(l.Parent);
  if (profil == nullptr) return CouleurFantomeAdministration::Rouge;
  if (profil->Propre == ProfilCourant.Propre) return CouleurFantomeAdministration::Marine;
  if (Superviseur || !Administration.EstElementProtege(profil->Element)) return CouleurFantomeAdministration::Vert;
  return CouleurFantomeAdministration::Rouge;
}

// A profile X with the user AB selected gives "X - AB"; during a move only "X" is shown.
std::string TModeleAdministrationUtilisateurs::InfoFantome(bool enDeplacement) const {
  std::string texte = ProfilEstCourant() ? auNom(ProfilCourant) : std::string();
  if (!enDeplacement && UtilisateurEstCourant()) {
    if (!texte.empty()) texte += " - ";
    texte += auCode(UtilisateurCourant);
  }
  return texte;
}

// Moves the current user by pointing its assignment on this server profile to the target group.
// Dropping on the user's own profile, or on one of that profile's users, changes nothing.
void TModeleAdministrationUtilisateurs::Deposer(std::int32_t position) {
  if (LectureSeule || !ProfilEstCourant() || !UtilisateurEstCourant()) return;
  TypeLigneAdministration l;
  if (!Infos.LigneALaPosition(position, l)) return;
  const TypeLigneAdministration* cible = auEstProfil(l) ? &l : Infos.Table().Ligne(l.Parent);
  if (cible == nullptr || cible->Propre == ProfilCourant.Propre) return;
  if (Administration.EstElementProtege(cible->Element) && !Superviseur) {
    Dire(TraduireOuCle("FicBaseUtilisateurProfilAdministration"));
    return;
  }
  TypeElementBaseUtilisateur affectation;
  const bool trouvee = Administration.TrouverAffectation(Infos.Serveur.Element.Profil.Ident, ProfilCourant.Element.Numero,
                                                         affectation, UtilisateurCourant.Element.Numero);
  affectation.Affectation.Groupe = cible->Element.Numero;
  if (!(trouvee ? Administration.ModifierElement(affectation) : Administration.CreerElement(affectation))) Refuse();
  // Remplir hands out new row numbers, so the moved user is found again by its element.
  const TypeElementBaseUtilisateur utilisateur = UtilisateurCourant.Element;
  Infos.Remplir();
  TypeLigneAdministration deplace;
  Rafraichir(Infos.LigneDeElement(utilisateur, deplace) ? Infos.PositionDeLigne(deplace) : 0);
}

// Two exceptions adjust the plain right to modify: the supervisor may change a protected user's
// password without it, and for other logins the lock of an unprotected user does not count as
// modifiable.
bool TModeleAdministrationUtilisateurs::CelluleModifiable(const TypeLigneAdministration& ligne,
                                                          ColonneAdministration colonne) const {
  const bool protege = Administration.EstElementProtege(ligne.Element);
  const bool utilisateur = auEstUtilisateur(ligne);
  return (Administration.PeutModifier(ligne.Element) ||
          (Superviseur && utilisateur && protege && colonne == ColonneAdministration::MotDePasse)) &&
         (Superviseur || !utilisateur || protege || colonne != ColonneAdministration::Verrou);
}

TCelluleAdministration TModeleAdministrationUtilisateurs::Cellule(ColonneAdministration colonne,
                                                                  std::int32_t position) const {
  TCelluleAdministration c;
  TypeLigneAdministration l;
  if (!Infos.LigneALaPosition(position, l)) return c;
  const bool profil = auEstProfil(l), utilisateur = auEstUtilisateur(l);
  c.Gras = profil;
  c.Italique = utilisateur;
  c.TexteBlanc = !profil && !utilisateur;
  // The colour marks what can be edited, so a read-only login keeps the default colour in all
  // cells.
  if (!LectureSeule && CelluleModifiable(l, colonne))
    c.Couleur = profil ? GenreCouleurAdministration::ModifiableProfil
                : utilisateur ? GenreCouleurAdministration::ModifiableUtilisateur
                              : GenreCouleurAdministration::ModifiableAutre;
  if ((!profil && !utilisateur) || l.Parent == 0) return c;
  if (utilisateur) {
    switch (colonne) {
      case ColonneAdministration::Code: c.Texte = "   " + auCode(l); break;
      case ColonneAdministration::Nom: c.Texte = "   " + LireTexteCourt(&l.Element.Utilisateur.Nom); break;
      case ColonneAdministration::MotDePasse:
        // Five stars whatever the length, so the cell tells only that a password exists. The
        // number is tested first because a new row has no stored record to ask about.
        if (l.Element.Numero != 0 && Administration.AMotDePasse(l.Element)) c.Texte = "*****";
        break;
      case ColonneAdministration::Verrou:
        if (l.Element.Utilisateur.ChangementPropre == 0) c.Image = ImageCelluleAdministration::Verrou;
        c.Centre = true;
        break;
      case ColonneAdministration::Type: break;
    }
    return c;
  }
  switch (colonne) {
    case ColonneAdministration::Code:
      // The picture that adds a user: not for a login that may only read.
      if (!LectureSeule) c.Image = ImageCelluleAdministration::AjoutItem;
      c.Centre = true;
      break;
    case ColonneAdministration::Nom: c.Texte = auNom(l); break;
    case ColonneAdministration::Type:
      // Levels other than administration and modification are shown as consultation.
      c.Texte = l.Element.Groupe.Niveau == NiveauAdministration  ? "ADMIN"
                : l.Element.Groupe.Niveau == NiveauModification ? "MODIF"
                                                                 : "CONSULT";
      c.Centre = true;
      break;
    default: break;
  }
  return c;
}

}  // namespace brevanor
