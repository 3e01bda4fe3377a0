#pragma once
// The program's pictures by name and graphic kind, their colour-blind variants, pictures with a
// text written on them, picture drawing helpers and the small waiting window.
#include <QImage>
#include <QWidget>
#include <functional>
#include <string>

#include "ui/kit/Kit.h"

class QPainter;
class QLabel;

namespace brevanor {

// The graphic kinds a picture can be asked in.
enum class TClasseGraphique { Bitmap, Icone, Jpeg, Png, Autre };
// The class name that builds the colour-blind keys ("TBitmap", "TIcon", "TJPEGImage", "TBVPngObject").
const char* NomClasseGraphique(TClasseGraphique classe);
// "%s-#%s" of the class name and the picture name.
std::string CleVarianteDaltonien(TClasseGraphique classe, const std::string& nom);

void SetModeDaltonien(bool actif);
// The colour-blind switch (off without a kit).
bool ModeDaltonien();
void DeclarerVarianteDaltonien(TClasseGraphique classe, const std::string& nom);
bool AVarianteDaltonien(const std::string& cle);

// A new picture of that kind; a missing one is 2 x 2 (a PNG: empty and transparent), never an
// error; another kind gives an empty picture.
QImage ChargerImageRessource(TClasseGraphique classe, const std::string& nom);

enum TStylePolice : std::uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
// Writes the text centred on the picture. A picture that is not a bitmap is drawn over
// fuchsia first; a PNG then takes fuchsia as its transparent colour.
void EcrireSurImage(QImage& image, TClasseGraphique classe, const QString& texte, const QString& police,
                    std::uint8_t style, TColor couleur, int taille);
void DessinerImageCentree(const QImage& image, QPainter& p, const TRect& r);
// The bitmap takes the picture's size, is filled with the colour, the picture drawn over it,
// and the colour becomes its transparent colour.
void DessinerSurFondTransparent(const QImage& image, QImage& bitmap, TColor couleur);

// A recipe that produces a picture.
class TTraitementImage {
 public:
  virtual ~TTraitementImage();
  virtual QImage Creer() const = 0;
};

class TTraitementImageEcriture : public TTraitementImage {
 public:
  TTraitementImageEcriture(TClasseGraphique classe, std::string nom, QString texte, QString police, int taille,
                           TColor couleur, std::uint8_t style);
  QImage Creer() const override;

 private:
  TClasseGraphique Classe;
  std::string Nom;
  QString Texte, Police;
  int Taille;
  TColor Couleur;
  std::uint8_t Style;
};

// The small waiting window: 218 x 49, a blue panel with the picture and the message.
class TPatience2 : public QWidget {
 public:
  TPatience2(QWidget* owner, const QString& message);
  ~TPatience2() override;
  QLabel* Texte = nullptr;
  QLabel* Image1 = nullptr;
  QWidget* Panel1 = nullptr;
  // The windows it disabled while shown.
  const std::vector<QWidget*>& FenetresDesactivees() const { return Desactivees; }

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  void Reactiver();
  std::vector<QWidget*> Desactivees;
};

using TCrochetPatience2 = std::function<void(const QString& message, const std::function<void()>& travail)>;
using TCrochetPatience2Parametre = std::function<void(const QString& message, void (*travail)(void*), void* parametre)>;
extern TCrochetPatience2 CrochetPatience2;
extern TCrochetPatience2Parametre CrochetPatience2Parametre;
extern TCrochetPatience2 CrochetPatience2Methode;

// The waiting unit's module: loads the picture every waiting window shows ("PATIENCE2"),
// and frees it at the end.
void InitialiserPatience2();
void FinaliserPatience2();
const QImage& ImagePatience2();

void ExecuterAvecPatience2(const QString& message, const std::function<void()>& travail);
void ExecuterAvecPatience2Parametre(const QString& message, void (*travail)(void*), void* parametre);
void ExecuterAvecPatience2Methode(const QString& message, const std::function<void()>& methode);

}  // namespace brevanor
