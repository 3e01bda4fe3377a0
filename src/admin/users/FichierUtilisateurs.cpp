#include "admin/users/FichierUtilisateurs.h"

#include <sodium.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <vector>

#include "admin/users/BasesUtilisateurs.h"
#include "kernel/Traduire.h"
#include "model/orders/Genres.h"
#include "model/people/HachagesMotsDePasse.h"
#include "model/people/Utilisateurs.h"
#include "platform/FichiersPartages.h"
#include "platform/MotsDePasse.h"

namespace brevanor {

namespace {

using Genre = GenreElementUtilisateur;

// The bytes read so far; every read checks what is left.
struct TLecteur {
  std::string_view Octets;
  std::size_t Position = 0;
  std::size_t Reste() const { return Octets.size() - Position; }
  bool Entier(std::uint32_t& v) {
    if (Reste() < 4) return false;
    const auto* p = reinterpret_cast<const unsigned char*>(Octets.data() + Position);
    v = std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
    Position += 4;
    return true;
  }
  bool Bloc(void* destination, std::size_t taille) {
    if (Reste() < taille) return false;
    std::memcpy(destination, Octets.data() + Position, taille);
    Position += taille;
    return true;
  }
};

void fuEntier(std::string& sortie, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) sortie.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void fuPoser(unsigned char* o, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) o[i] = static_cast<unsigned char>((v >> (8 * i)) & 0xFF);
}
std::uint32_t fuLire(const unsigned char* o) {
  return std::uint32_t(o[0]) | std::uint32_t(o[1]) << 8 | std::uint32_t(o[2]) << 16 | std::uint32_t(o[3]) << 24;
}

// What one section holds once read whole.
struct TSection {
  std::uint32_t Version = 0, Nombre = 0, IdentMax = 0;
};

// The header of a section; false when it cannot be read, or when its records cannot all be
// there (each of at least taille bytes, then the end marker).
bool fuEntete(TLecteur& l, TSection& s) {
  return l.Entier(s.Version) && l.Entier(s.Nombre) && l.Entier(s.IdentMax);
}
bool fuPlace(const TLecteur& l, const TSection& s, std::size_t taille) {
  return s.Nombre <= (l.Reste() - std::min<std::size_t>(l.Reste(), 4)) / std::max<std::size_t>(taille, 1) &&
         l.Reste() >= 4 + std::size_t(s.Nombre) * taille;
}
bool fuMarque(TLecteur& l, std::uint32_t attendue) {
  std::uint32_t m = 0;
  return l.Entier(m) && m == attendue;
}

// Server-profile records: ident at 0, the name (a length byte and 32 characters) at 4.
std::size_t fuTailleProfil(std::uint32_t version) {
  switch (version) {
    case 1: return 372;
    case 2: return 420;
    case 3: return 448;
    case 4: return TailleFichierProfilServeur;
    default: return 0;
  }
}
std::size_t fuTailleUtilisateur(std::uint32_t version) {
  switch (version) {
    case 1: return 80;
    case 2:
    case 7:
    case 8: return TailleReseauUtilisateur;
    case 9: return TailleReseauUtilisateur + TailleFichierHachage;
    default: return 0;
  }
}

// A user record of an older layout in the current one: the password (16 characters without
// a length byte) gets its length byte, the fields after it move one byte on; version 1 has no
// login identifier: the code is taken for it.
void fuVersUtilisateurCourant(std::uint32_t version, const unsigned char* lu, unsigned char* courant) {
  std::memset(courant, 0, TailleReseauUtilisateur);
  if (version == 1) {
    std::memcpy(courant, lu, 41);
    std::memcpy(courant + 41, lu + 37, 4);
    courant[72] = 16;
    std::memcpy(courant + 73, lu + 41, 16);
    courant[89] = lu[57];
    std::memcpy(courant + 90, lu + 58, 21);
    courant[111] = lu[79];
  } else if (version == 2 || version == 7) {
    std::memcpy(courant, lu, 72);
    courant[72] = 16;
    std::memcpy(courant + 73, lu + 72, 16);
    courant[89] = lu[88];
    std::memcpy(courant + 90, lu + 89, 21);
    courant[111] = lu[110];
  } else {
    std::memcpy(courant, lu, TailleReseauUtilisateur);
  }
}

bool fuVide(const void* p, std::size_t n) {
  const auto* o = static_cast<const unsigned char*>(p);
  return std::all_of(o, o + n, [](unsigned char c) { return c == 0; });
}

struct TUtilisateurLu {
  TypeUtilisateur Article;
  std::string Hachage;
};

// Everything the file held, before any of it reaches the base.
struct TContenuLu {
  std::vector<std::pair<std::uint32_t, std::string>> Profils;
  std::uint32_t IdentMaxProfils = 0;
  std::vector<TUtilisateurLu> Utilisateurs;
  std::uint32_t IdentMaxUtilisateurs = 0;
  std::vector<TypeGroupeUtilisateurs> Groupes;
  std::uint32_t IdentMaxGroupes = 0;
  std::vector<TypeAffectationUtilisateur> Affectations;
  std::uint32_t IdentMaxAffectations = 0;
  ~TContenuLu() {
    for (auto& u : Utilisateurs) sodium_memzero(u.Hachage.data(), u.Hachage.size());
  }
};

// An ident of the file beyond the last one the tables hand out: the file cannot be read (the
// next ident after it would wrap), and the message says which.
bool fuIdentTrop(std::uint32_t ident, std::string& erreur) {
  if (ident <= DernierIdentUtilisable) return false;
  erreur = "Fichier des utilisateurs : l'identifiant " + std::to_string(ident) + " dépasse le dernier utilisable (" +
           std::to_string(DernierIdentUtilisable) + ").";
  return true;
}

// 0: read whole; 1: a read error (nothing is to be kept); 2: an unknown version ended the
// reading (the sections before it are kept).
int fuLire(TLecteur& l, const TOptionsFichierUtilisateurs& options, TContenuLu& c, std::string& erreur) {
  TSection s;
  // Server profiles.
  if (l.Reste() < 4) return 0;
  if (!fuEntete(l, s)) return 1;
  const std::size_t tp = fuTailleProfil(s.Version);
  if (tp == 0) return 2;
  if (!fuPlace(l, s, tp)) return 1;
  c.IdentMaxProfils = s.IdentMax;
  for (std::uint32_t i = 0; i < s.Nombre; ++i) {
    std::vector<unsigned char> r(tp);
    (void)l.Bloc(r.data(), tp);
    std::uint32_t ident = fuLire(r.data());
    std::string nom = LireTexteCourt(r.data() + 4);
    if (ident != 0 && !nom.empty()) c.Profils.emplace_back(ident, std::move(nom));
  }
  if (!fuMarque(l, MarqueFichierProfilsServeur)) return 1;
  // Users.
  if (l.Reste() < 4) return 0;
  if (!fuEntete(l, s)) return 1;
  const std::size_t tu = fuTailleUtilisateur(s.Version);
  if (tu == 0) return 2;
  if (!fuPlace(l, s, tu)) return 1;
  if (fuIdentTrop(s.IdentMax, erreur)) return 1;
  c.IdentMaxUtilisateurs = s.IdentMax;
  for (std::uint32_t i = 0; i < s.Nombre; ++i) {
    const auto position = static_cast<std::int32_t>(l.Position);
    unsigned char lu[TailleReseauUtilisateur + TailleFichierHachage] = {};
    unsigned char courant[TailleReseauUtilisateur];
    (void)l.Bloc(lu, tu);
    fuVersUtilisateurCourant(s.Version, lu, courant);
    TUtilisateurLu u;
    const bool converti = ConvertirVersMemoire(GenreUtilisateur, nullptr, courant, &u.Article);
    sodium_memzero(lu, TailleReseauUtilisateur);
    sodium_memzero(courant, sizeof courant);
    if (!converti || u.Article.Ident == 0 || LireTexteCourt(&u.Article.Code).empty()) continue;
    if (fuIdentTrop(u.Article.Ident, erreur)) return 1;
    if (s.Version == 9) {
      const char* h = reinterpret_cast<const char*>(lu + TailleReseauUtilisateur);
      u.Hachage.assign(h, strnlen(h, TailleFichierHachage));
      if (!platform::EstHachage(u.Hachage)) u.Hachage.clear();
    }
    if (u.Hachage.empty() && !fuVide(u.Article.MotDePasseAncien + 1, 16))
      u.Hachage = TMotDePasseHache::HachageDepuisAncien(u.Article.MotDePasseAncien + 1);
    sodium_memzero(u.Article.MotDePasseAncien, sizeof u.Article.MotDePasseAncien);
    u.Article.Position = position;
    c.Utilisateurs.push_back(std::move(u));
  }
  if (!fuMarque(l, MarqueFichierUtilisateurs)) return 1;
  // Usage profiles.
  if (l.Reste() < 4) return 0;
  if (!fuEntete(l, s)) return 1;
  const bool ancien = s.Version >= 1 && s.Version <= 6;
  const std::size_t tg = ancien ? 72 : TailleReseauGroupeUtilisateurs;
  if (!fuPlace(l, s, tg)) return 1;
  if (fuIdentTrop(s.IdentMax, erreur)) return 1;
  c.IdentMaxGroupes = s.IdentMax;
  for (std::uint32_t i = 0; i < s.Nombre; ++i) {
    const auto position = static_cast<std::int32_t>(l.Position);
    unsigned char r[TailleReseauGroupeUtilisateurs] = {};
    (void)l.Bloc(r, tg);
    if (ancien) {
      r[70] = r[71] = 0;
      fuPoser(r + 72, DelaiInactiviteParDefaut);
      if (s.Version <= 2) r[37] = r[37] < 2 ? NiveauAdministration : r[37] == 2 ? NiveauModification : NiveauConsultation;
    }
    if (s.Version != VersionFichierGroupes && options.ConvertirDroits) options.ConvertirDroits(s.Version, r + 38);
    TypeGroupeUtilisateurs g;
    if (!ConvertirVersMemoire(GenreGroupeUtilisateurs, nullptr, r, &g) || g.Ident == 0 ||
        LireTexteCourt(&g.Nom).empty())
      continue;
    if (fuIdentTrop(g.Ident, erreur)) return 1;
    g.Position = position;
    c.Groupes.push_back(g);
  }
  if (!fuMarque(l, MarqueFichierGroupes)) return 1;
  // Assignments.
  if (l.Reste() < 4) return 0;
  if (!fuEntete(l, s)) return 1;
  if (s.Version != VersionFichierAffectations) return 2;
  if (!fuPlace(l, s, TailleReseauAffectationUtilisateur)) return 1;
  if (fuIdentTrop(s.IdentMax, erreur)) return 1;
  c.IdentMaxAffectations = s.IdentMax;
  for (std::uint32_t i = 0; i < s.Nombre; ++i) {
    const auto position = static_cast<std::int32_t>(l.Position);
    unsigned char r[TailleReseauAffectationUtilisateur];
    (void)l.Bloc(r, sizeof r);
    TypeAffectationUtilisateur a;
    a.Position = position;
    a.Ident = fuLire(r);
    a.ProfilServeur = fuLire(r + 4);
    a.Groupe = fuLire(r + 8);  // idents here; numbers once the base holds them
    a.Utilisateur = fuLire(r + 12);
    if (a.Ident == 0) continue;
    if (fuIdentTrop(a.Ident, erreur)) return 1;
    c.Affectations.push_back(a);
  }
  if (!fuMarque(l, MarqueFichierAffectations)) return 1;
  return 0;
}

// The records read, into the base: idents kept, no notification (so no writing).
void fuAppliquer(TBaseUtilisateurDApplication& base, TContenuLu& c) {
  TBasesUtilisateurs& bases = base.Conteneur();
  std::map<std::uint32_t, std::uint32_t> profils;  // the file's ident, the program's
  for (const auto& [ident, nom] : c.Profils) {
    const TypeProfilServeur* existant = bases.ProfilServeurDeNom(nom);
    const std::uint32_t n = existant != nullptr ? existant->Ident : bases.CreerProfilServeur(nom);
    if (n != 0) profils.emplace(ident, n);
  }
  base.DefinirIdentMax(Genre::Utilisateur, std::max(base.IdentMax(Genre::Utilisateur), c.IdentMaxUtilisateurs));
  for (auto& u : c.Utilisateurs) {
    if (LireTexteCourt(&u.Article.Code) == CodeSuperviseur) {
      std::string nom;
      TraduireCle("UtilisateurSupConstSuperviseur", nom);
      EcrireTexteCourt(&u.Article.Nom, 32, nom);
      u.Article.Administration = 1;
    }
    const std::uint32_t n =
        base.Appliquer(Genre::Utilisateur, GenreModifUtilisateur::Creation, 0, false, false, &u.Article);
    if (n != 0 && !u.Hachage.empty()) (void)base.EcrireHachage(n, u.Hachage);
  }
  base.DefinirIdentMax(Genre::Groupe, std::max(base.IdentMax(Genre::Groupe), c.IdentMaxGroupes));
  for (auto& g : c.Groupes) (void)base.Appliquer(Genre::Groupe, GenreModifUtilisateur::Creation, 0, false, false, &g);
  if (c.Utilisateurs.empty() || c.Groupes.empty()) return;
  // The usage profiles as the defaults make them (the administration profile at its level)
  // before any assignment is checked: an assignment taken now stays permitted at the next
  // reading, one refused now is refused then too.
  base.CreerParDefaut(Genre::Groupe);
  base.DefinirIdentMax(Genre::Affectation, std::max(base.IdentMax(Genre::Affectation), c.IdentMaxAffectations));
  for (auto& a : c.Affectations) {
    const auto p = profils.find(a.ProfilServeur);
    a.ProfilServeur = p != profils.end() ? p->second : 0;
    a.Utilisateur = base.UtilisateurDIdent(a.Utilisateur);
    a.Groupe = base.GroupeDIdent(a.Groupe);
    if (a.ProfilServeur == 0 || a.Utilisateur == 0 || a.Groupe == 0) continue;
    (void)base.Appliquer(Genre::Affectation, GenreModifUtilisateur::Creation, 0, false, false, &a);
  }
}

}  // namespace

TFichierUtilisateurs::TFichierUtilisateurs(TBaseUtilisateurDApplication& base, std::string chemin,
                                           TOptionsFichierUtilisateurs options)
    : Base(base), Chemin(std::move(chemin)), Options(std::move(options)),
      Lien(std::make_shared<TFichierUtilisateurs*>(this)) {
  Base.Conteneur().AbonnerChangements([lien = std::weak_ptr<TFichierUtilisateurs*>(Lien)](
                                          Genre, GenreModifUtilisateur, std::uint32_t, std::int32_t slot) {
    if (slot != SlotApplication) return;
    if (const auto fichier = lien.lock()) (void)(*fichier)->Enregistrer();
  });
}

TFichierUtilisateurs::~TFichierUtilisateurs() = default;

void ConvertirDroitsFichierUtilisateurs(std::uint32_t version, std::uint8_t* droits) {
  if (version != 1) return;
  TypeGroupeUtilisateurs g;
  DefinirTousLesDroits(g, true);
  std::memcpy(droits, g.Droits, sizeof g.Droits);
}

bool TFichierUtilisateurs::LireContenu(std::string_view octets) {
  TLecteur l{octets};
  TContenuLu c;
  MessageErreur.clear();
  const int issue = fuLire(l, Options, c, MessageErreur);
  if (issue == 1) return false;
  fuAppliquer(Base, c);
  return issue == 0;
}

TIssueChargement TFichierUtilisateurs::Charger() {
  struct TGarde {
    bool& Drapeau;
    explicit TGarde(bool& d) : Drapeau(d) { Drapeau = true; }
    ~TGarde() { Drapeau = false; }
  };
  TIssueChargement issue = TIssueChargement::Lu;
  std::string octets;
  for (int essai = 1;; ++essai) {
    try {
      platform::TFluxFichierPartage flux(Chemin, platform::TAccesFichier::Lecture, platform::TPartageFichier::RefusEcriture,
                                         true);
      const std::int64_t taille = flux.Taille();
      octets.resize(static_cast<std::size_t>(std::max<std::int64_t>(taille, 0)));
      if (!octets.empty() && flux.Lire(octets.data(), taille) != taille) issue = TIssueChargement::Illisible;
      break;
    } catch (const platform::EFichierVerrouille&) {
      if (essai >= EssaisOuvertureFichierUtilisateurs) {
        issue = TIssueChargement::Verrouille;
        break;
      }
      if (Options.Attendre) Options.Attendre(PauseOuvertureFichierUtilisateurs);
    } catch (const std::exception&) {
      issue = TIssueChargement::Inaccessible;
      break;
    }
  }
  {
    TGarde garde(Chargement);
    if (issue == TIssueChargement::Lu) {
      TLecteur l{octets};
      TContenuLu c;
      MessageErreur.clear();
      const int lu = fuLire(l, Options, c, MessageErreur);
      if (lu == 1) {
        issue = TIssueChargement::Illisible;
      } else {
        fuAppliquer(Base, c);
        // An unknown version: what follows it stays in the file, which is not written over.
        if (lu == 2) issue = TIssueChargement::Illisible;
      }
    }
    sodium_memzero(octets.data(), octets.size());
    Base.InitialiserParDefaut();
  }
  if (issue == TIssueChargement::Lu) (void)Enregistrer();
  return issue;
}

std::string TFichierUtilisateurs::Contenu() const {
  std::string o;
  const TBasesUtilisateurs& bases = Base.Conteneur();
  // One section: its version, count and highest ident, each record as written, its end marker.
  const auto section = [&o](std::uint32_t version, std::size_t nombre, std::uint32_t identMax, std::uint32_t marque,
                            const std::function<void(std::size_t)>& article) {
    fuEntier(o, version);
    fuEntier(o, static_cast<std::uint32_t>(nombre));
    fuEntier(o, identMax);
    for (std::size_t i = 0; i < nombre; ++i) article(i);
    fuEntier(o, marque);
  };
  const auto& profils = bases.ProfilsServeur();
  std::uint32_t maxProfils = 0;
  for (const auto& p : profils) maxProfils = std::max(maxProfils, p.Ident);
  section(VersionFichierProfilsServeur, profils.size(), maxProfils, MarqueFichierProfilsServeur, [&](std::size_t i) {
    unsigned char r[TailleFichierProfilServeur] = {};
    fuPoser(r, profils[i].Ident);
    EcrireTexteCourt(r + 4, 32, profils[i].Nom);
    o.append(reinterpret_cast<const char*>(r), sizeof r);
  });
  // Users, each followed by its password hash.
  const auto utilisateurs = Base.ListerElements(Genre::Utilisateur, 0);
  section(VersionFichierUtilisateurs, utilisateurs.size(), Base.IdentMax(Genre::Utilisateur), MarqueFichierUtilisateurs,
          [&](std::size_t i) {
            unsigned char r[TailleReseauUtilisateur + TailleFichierHachage] = {};
            TypeUtilisateur u = Base.LireElement(Genre::Utilisateur, utilisateurs[i]).Utilisateur;
            std::memset(u.MotDePasseAncien, 0, sizeof u.MotDePasseAncien);
            if (!ConvertirVersReseau(GenreUtilisateur, nullptr, &u, r)) std::memset(r, 0, TailleReseauUtilisateur);
            std::string h = Base.Hachage(utilisateurs[i]);
            std::memcpy(r + TailleReseauUtilisateur, h.data(), std::min<std::size_t>(h.size(), TailleFichierHachage));
            sodium_memzero(h.data(), h.size());
            o.append(reinterpret_cast<const char*>(r), sizeof r);
            sodium_memzero(r, sizeof r);
          });
  const auto groupes = Base.ListerElements(Genre::Groupe, 0);
  section(VersionFichierGroupes, groupes.size(), Base.IdentMax(Genre::Groupe), MarqueFichierGroupes, [&](std::size_t i) {
    unsigned char r[TailleReseauGroupeUtilisateurs] = {};
    const TypeGroupeUtilisateurs g = Base.LireElement(Genre::Groupe, groupes[i]).Groupe;
    if (!ConvertirVersReseau(GenreGroupeUtilisateurs, nullptr, &g, r)) std::memset(r, 0, sizeof r);
    o.append(reinterpret_cast<const char*>(r), sizeof r);
  });
  // Assignments, naming users and usage profiles by ident.
  const auto affectations = Base.ListerElements(Genre::Affectation, 0);
  section(VersionFichierAffectations, affectations.size(), Base.IdentMax(Genre::Affectation), MarqueFichierAffectations,
          [&](std::size_t i) {
            const TypeAffectationUtilisateur a = Base.LireElement(Genre::Affectation, affectations[i]).Affectation;
            fuEntier(o, a.Ident);
            fuEntier(o, a.ProfilServeur);
            fuEntier(o, Base.LireElement(Genre::Groupe, a.Groupe).Groupe.Ident);
            fuEntier(o, Base.LireElement(Genre::Utilisateur, a.Utilisateur).Utilisateur.Ident);
          });
  return o;
}

bool TFichierUtilisateurs::Enregistrer() {
  if (Chargement || Chemin.empty()) return false;
  std::string contenu = Contenu();
  const bool reussi = platform::RemplacerFichierSur(Chemin, contenu, std::string()).Reussi();
  sodium_memzero(contenu.data(), contenu.size());
  return reussi;
}

}  // namespace brevanor
